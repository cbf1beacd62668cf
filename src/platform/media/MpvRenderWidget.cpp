/*
 * Draws mpv's video through OpenGL and ties the life of mpv's render context to that of the
 * widget's GL context. The render context needs both an mpv handle and a GL context, which may
 * come in either order, so attaching and GL initialisation both try to create it. From then on mpv
 * signals new frames from its own threads, the signal is queued to the widget's thread, and a
 * repaint renders into the widget's framebuffer.
 */
#include "platform/media/MpvRenderWidget.h"

#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace media::detail {
namespace {
void* procAddress(void*, const char* name) {
  QOpenGLContext* c = QOpenGLContext::currentContext();
  return c ? reinterpret_cast<void*>(c->getProcAddress(name)) : nullptr;
}
}  // namespace

MpvRenderWidget::MpvRenderWidget(QWidget* parent) : QOpenGLWidget(parent) {}

MpvRenderWidget::~MpvRenderWidget() { detach(); }

void MpvRenderWidget::attach(mpv_handle* mpv) {
  mpv_ = mpv;
  if (context()) {
    makeCurrent();
    createContext();
    doneCurrent();
  }
}

void MpvRenderWidget::detach() {
  if (ctx_) {
    // Freeing the render context releases GL objects, so the widget's GL context must be current.
    makeCurrent();
    mpv_render_context_free(ctx_);  // no update callback runs after this
    ctx_ = nullptr;
    doneCurrent();
  }
  mpv_ = nullptr;
}

void MpvRenderWidget::initializeGL() {
  // The GL context goes when the widget leaves its window; the render
  // context must go with it.
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &MpvRenderWidget::contextGoing,
          Qt::UniqueConnection);
  createContext();
}

void MpvRenderWidget::contextGoing() {
  // detach() clears mpv_ too; without putting it back, the next initializeGL() would create
  // nothing.
  mpv_handle* keep = mpv_;
  detach();
  mpv_ = keep;  // a new render context comes with the next GL context
}

void MpvRenderWidget::createContext() {
  // Whichever of attach() and initializeGL() runs second gets past this test; a context that
  // already exists is kept.
  if (!mpv_ || ctx_) return;
  mpv_opengl_init_params gl{&procAddress, nullptr};
  int advanced = 0;
  mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
                               {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
                               {MPV_RENDER_PARAM_ADVANCED_CONTROL, &advanced},
                               {MPV_RENDER_PARAM_INVALID, nullptr}};
  if (mpv_render_context_create(&ctx_, mpv_, params) < 0) {
    ctx_ = nullptr;
    return;
  }
  // Called on one of mpv's threads: ask the user-interface thread for a frame.
  mpv_render_context_set_update_callback(
      ctx_,
      [](void* self) {
        auto* w = static_cast<MpvRenderWidget*>(self);
        QMetaObject::invokeMethod(w, &MpvRenderWidget::frameReady, Qt::QueuedConnection);
      },
      this);
  if (onReady) onReady();
}

void MpvRenderWidget::frameReady() {
  // A queued call can arrive after detach(), when ctx_ is null.
  if (ctx_ && (mpv_render_context_update(ctx_) & MPV_RENDER_UPDATE_FRAME)) update();
}

void MpvRenderWidget::paintGL() {
  if (!ctx_) {
    QOpenGLFunctions* f = context()->functions();
    f->glClearColor(0, 0, 0, 1);
    f->glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  // Qt sizes are in logical pixels, the framebuffer's in device pixels: a width of 800 at a ratio
  // of 1.5 gives 1200.
  const qreal dpr = devicePixelRatioF();
  mpv_opengl_fbo fbo{static_cast<int>(defaultFramebufferObject()), static_cast<int>(width() * dpr),
                     static_cast<int>(height() * dpr), 0};
  int flipY = 1;
  mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
                               {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                               {MPV_RENDER_PARAM_INVALID, nullptr}};
  mpv_render_context_render(ctx_, params);
}

}  // namespace media::detail
