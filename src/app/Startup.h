#pragma once
// Creating the program's eight windows, in their order, each as the single
// instance its global pointer names.

#include <memory>

class TMainForm;
class TStreamURLForm;
class TAboutForm;
class TRenameForm;
class TShockScreenForm;
class TImageViewerForm;
class TMiniControlForm;
class TFLVForm;

namespace app {

// Process settings that must be made before the application object exists.
void prepareEnvironment();

class Windows {
 public:
  Windows();
  ~Windows();
  // Creates the windows; the main window's creation event runs right after
  // the main window is built, before the other seven exist.
  void create();

 private:
  std::unique_ptr<TMainForm> main_;
  std::unique_ptr<TStreamURLForm> streamUrl_;
  std::unique_ptr<TAboutForm> about_;
  std::unique_ptr<TRenameForm> rename_;
  std::unique_ptr<TShockScreenForm> shockScreen_;
  std::unique_ptr<TImageViewerForm> imageViewer_;
  std::unique_ptr<TMiniControlForm> miniControl_;
  std::unique_ptr<TFLVForm> flv_;
};

}  // namespace app
