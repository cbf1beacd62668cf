#pragma once
// The switches the web engine gives Chromium, added to the ones already in
// QTWEBENGINE_CHROMIUM_FLAGS. A pure rule, in a header of its own so that
// tests read it without the engine.

#include <QByteArray>
#include <QByteArrayList>
#include <utility>

namespace engine {

struct EngineSetup {
  bool sandboxed = true;    // false where the sandbox is switched off (as root)
  bool ownProcess = false;  // the engine's own process, zarvel-web
  bool software = false;    // rendering in software, with no GPU to use
};

// The variable's text split as Qt splits it: at spaces outside double
// quotes, the quotes themselves dropped.
inline QByteArrayList splitSwitches(const QByteArray& text) {
  QByteArrayList switches;
  QByteArray current;
  bool quoted = false, inSwitch = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
      inSwitch = true;
    } else if (c == ' ' && !quoted) {
      if (inSwitch) switches.append(std::exchange(current, {}));
      inSwitch = false;
    } else {
      current += c;
      inSwitch = true;
    }
  }
  if (inSwitch) switches.append(current);
  return switches;
}

// The switches written back as the variable's text, a value holding
// spaces in quotes.
inline QByteArray joinSwitches(const QByteArrayList& switches) {
  QByteArrayList out;
  for (const QByteArray& s : switches) {
    const qsizetype at = s.indexOf('=');
    out.append(s.contains(' ') && at > 0 ? s.left(at + 1) + '"' + s.mid(at + 1) + '"' : s);
  }
  return out.join(' ');
}

// The given switches with ours.
//
// Every page runs in Chromium's renderer, inside its sandbox (a seccomp
// filter and namespaces of its own) wherever the sandbox is on. To stay
// lean, the engine's own process has one renderer for all its pages and no
// spare one kept waiting; sound plays in the browser process rather than in
// an audio service; and of Chromium's two zygotes only the sandboxed one,
// which the sandbox needs on Linux, is started (none without the sandbox).
// WebAssembly (Ruffle) is compiled as used, once, by the optimising
// compiler only. Rendering in software, the GPU work is done on a thread of
// the browser process, as Qt does anyway, rather than in a GPU process.
//
// Chromium keeps the last of a switch given twice, so a list given already
// (features to disable, V8's flags) is merged with ours into one switch.
inline QByteArray chromiumSwitches(const QByteArray& given, const EngineSetup& setup) {
  QByteArrayList switches;
  QByteArray features = "AudioServiceOutOfProcess";
  QByteArray jsFlags = "--wasm-lazy-compilation --no-liftoff";
  bool sandboxed = setup.sandboxed;
  for (const QByteArray& s : splitSwitches(given)) {
    if (s == "--no-sandbox") sandboxed = false;
    if (s.startsWith("--disable-features=") && s.size() > 19)
      features = s.mid(19) + ',' + features;
    else if (s.startsWith("--js-flags=") && s.size() > 11 && setup.ownProcess)
      jsFlags = s.mid(11) + ' ' + jsFlags;
    else
      switches.append(s);
  }
  if (setup.ownProcess) features += ",SpareRendererForSitePerProcess";
  switches.append("--disable-features=" + features);
  switches.append(sandboxed ? "--no-unsandboxed-zygote" : "--no-zygote");
  if (setup.software) switches.append("--in-process-gpu");
  if (setup.ownProcess) {
    switches.append("--renderer-process-limit=1");
    switches.append("--js-flags=" + jsFlags);
  }
  return joinSwitches(switches);
}

}  // namespace engine
