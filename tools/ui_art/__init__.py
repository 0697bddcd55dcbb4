"""Pieces of interface art by area of the game; tools/make_ui.py draws them with its own."""
