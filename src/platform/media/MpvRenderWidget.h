#pragma once
// The video for platforms without native child windows (Wayland): mpv's
// render API drawing into a QOpenGLWidget. mpv runs with vo=libmpv.

#include <QOpenGLWidget>
#include <functional>

struct mpv_handle;
struct mpv_render_context;

namespace media::detail {

class MpvRenderWidget : public QOpenGLWidget {
  Q_OBJECT
 public:
  explicit MpvRenderWidget(QWidget* parent);
  ~MpvRenderWidget() override;

  // Binds the widget to an initialised mpv; the render context is made as soon
  // as the widget has its GL context (at once if it is already shown).
  void attach(mpv_handle* mpv);
  // Frees the render context; must come before mpv is destroyed.
  void detach();

  // Called once the render context exists, so that video opened before it
  // (with the widget hidden) can be brought back.
  std::function<void()> onReady;

 protected:
  void initializeGL() override;
  void paintGL() override;

 private:
  void createContext();
  void frameReady();
  void contextGoing();
  mpv_handle* mpv_ = nullptr;
  mpv_render_context* ctx_ = nullptr;
};

}  // namespace media::detail
