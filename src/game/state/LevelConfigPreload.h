#pragma once
// Stands in for the global data's PreLoadLevelTypeConfig until the global data is built: loads
// the packaged catalogue of a level type, the text asset "LevelConfigs/<type name>", through the
// asset manager and files it with GameGlobalData::SetLevelConfig under the catalogue's own
// levelsType. Downloaded catalogues are not looked at. Only the find-it and match catalogues
// (OneTypesLevelConfig) exist so far; the challenge and events types end at once without a load.

#include "engine/async/Task.h"
#include "game/content/ELevelType.h"

namespace ph {

// Completes once the catalogue is filed, or with nothing filed ("配置不存在" on the console)
// when there is no packaged catalogue. The text is read by OneTypesLevelConfig::Parse: an entry
// with an unsafe name is filed as unusable in its place, and a text that is not a catalogue (an
// empty one included) fails the task with a ContentFileError naming "LevelConfigs/<type name>".
engine::Task<void> PreloadPackagedLevelConfig(ELevelType type);

}  // namespace ph
