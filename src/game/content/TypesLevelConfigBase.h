#pragma once
// Base of the level catalogues: the catalogue's level type and the file of a downloaded copy.

#include <string>

#include "game/content/ELevelType.h"

namespace ph {

class TypesLevelConfigBase {
public:
    virtual ~TypesLevelConfigBase() = default;

    ELevelType levelsType = ELevelType::Find_It;

    ELevelType LevelsType() const { return levelsType; }
    void SetLevelsType(ELevelType t) { levelsType = t; }

    // "<data>/GameConfig/<type name>.json".
    static std::string GetPath(ELevelType levelType);
};

}  // namespace ph
