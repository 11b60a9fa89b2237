/*
 * Owns a framebuffer with a colour texture and, on request, a depth buffer. Bind makes them on
 * first use and reallocates storage only when the size changes; a later pass then samples the
 * result through BindColor.
 */
#include "engine/render/GlTarget.h"

namespace engine {

GlTarget::~GlTarget() {
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void GlTarget::Bind(int width, int height, bool withDepth) {
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (width != width_ || height != height_) {
        color_.Allocate(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
        // Reached only on a change of size, so `withDepth` has no effect while the size stays the
        // same.
        if (withDepth) {
            if (!depth_) glGenRenderbuffers(1, &depth_);
            glBindRenderbuffer(GL_RENDERBUFFER, depth_);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        }
        width_ = width;
        height_ = height;
    }
    // Set on each call, since the viewport belongs to the context and not to the framebuffer.
    glViewport(0, 0, width, height);
}

void GlTarget::BindColor(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, color_.id());
}

}  // namespace engine
