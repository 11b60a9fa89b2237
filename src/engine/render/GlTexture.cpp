/*
 * Wraps one RGBA texture that is filled either from an image by Bind or left empty by Allocate for
 * drawing into. Both make the GL object on first use through Create.
 */
#include "engine/render/GlTexture.h"

namespace engine {

GlTexture::~GlTexture() {
    if (id_) glDeleteTextures(1, &id_);
}

void GlTexture::Create() {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // No mipmaps are uploaded, and GL's default minifying filter needs them: without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Bind(const Image& image, int unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    // Once the texture exists `image` is not read again, so later changes to its pixels do not
    // show.
    if (id_) {
        glBindTexture(GL_TEXTURE_2D, id_);
        return;
    }
    Create();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba().data());
}

void GlTexture::Allocate(int width, int height) {
    if (id_ && width == width_ && height == height_) return;
    if (!id_) Create();
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    width_ = width;
    height_ = height;
}

}  // namespace engine
