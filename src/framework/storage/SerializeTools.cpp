/*
 * Builds the general codec's options once and shares that one object.
 */
#include "framework/storage/SerializeTools.h"

namespace ph {

const engine::json::Options& SerializeTools::GeneralOptions() {
    static const engine::json::Options options = VectorConverter::GeneralOptions();
    return options;
}

}  // namespace ph
