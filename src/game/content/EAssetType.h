#pragma once
// What a level file is, for where its packaged copy lies: a thumbnail ships as an addressable
// texture, any other file as a file in the shipped-files folder (or a text asset for JSON).

namespace ph {

enum class EAssetType : int {
    Thumbnail = 0,
    Other = 1,
};

}  // namespace ph
