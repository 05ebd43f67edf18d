/*
 * Hands a picture to the raster cache to be held.
 */
#include "art/held_pixels.h"

#include "render/raster_cache.h"

namespace vm {

void holdPixels(const PicturePtr& picture) {
    rasterCache().hold(picture);
}

}  // namespace vm
