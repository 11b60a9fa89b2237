#include "engine/render/GlShadowMap.h"

namespace engine {

GlShadowMap::~GlShadowMap() {
    if (depth_) glDeleteTextures(1, &depth_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void GlShadowMap::BeginDrawing(int size, const TexelRect& area) {
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (size != size_) {
        if (!depth_) glGenTextures(1, &depth_);
        glBindTexture(GL_TEXTURE_2D, depth_);
        // 16 bits keep steps of millimetres over the sun's box, with half the memory to write and read.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        size_ = size;
    }
    glViewport(0, 0, size, size);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlShadowMap::EndDrawing() const { glDisable(GL_SCISSOR_TEST); }

void GlShadowMap::BindDepth(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, depth_);
}

}  // namespace engine
