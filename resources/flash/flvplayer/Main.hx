// The FLV player movie: plays the video named by the flv variable of its
// FlashVars, fitted to the stage above its control bar, and takes the keys:
// Space pauses and plays, Left and Right seek 5 s, Up and Down set the
// volume. A click on the picture pauses and plays too; autoplay=0 waits for
// the first one. showplayer (always, autohide, never), showtime and
// showfullscreen choose what the bar shows; bgcolor1 and bgcolor2 are its
// gradient, margin the space around the video.
import flash.display.Sprite;
import flash.display.StageAlign;
import flash.display.StageDisplayState;
import flash.display.StageScaleMode;
import flash.events.Event;
import flash.events.FullScreenEvent;
import flash.events.KeyboardEvent;
import flash.events.MouseEvent;
import flash.ui.Keyboard;

class Main extends Sprite {
  static inline var SEEK_STEP = 5.0;
  static inline var HIDE_FRAMES = 60;  // autohide: two seconds without the pointer moving

  var player:Player;
  var bar:ControlBar;
  var screen = new Sprite();  // the picture's area, which takes the clicks
  var margin:Int;
  var barMode:String;
  var idleFrames = 0;
  var shownWidth = -1;
  var shownHeight = -1;

  static function main() {
    flash.Lib.current.addChild(new Main());
  }

  public function new() {
    super();
    var stage = flash.Lib.current.stage;
    stage.scaleMode = StageScaleMode.NO_SCALE;
    stage.align = StageAlign.TOP_LEFT;
    var params:Dynamic = flash.Lib.current.loaderInfo.parameters;
    margin = Std.parseInt(param(params.margin, "0"));
    barMode = param(params.showplayer, "always");

    player = new Player(params.flv);
    screen.addChild(player.video);
    addChild(screen);
    if (barMode != "never") {
      bar = new ControlBar(colour(params.bgcolor1, 0xFFFFFF), colour(params.bgcolor2, 0xFFFFFF),
        param(params.showtime, "0") != "0", param(params.showfullscreen, "0") == "1");
      bar.onPlayPause = player.togglePause;
      bar.onSeek = function(f) player.seek(f * player.duration);
      bar.onVolume = player.setVolume;
      bar.onMute = player.toggleMute;
      bar.onFullScreen = toggleFullScreen;
      addChild(bar);
    }
    screen.addEventListener(MouseEvent.CLICK, function(_) player.togglePause());
    stage.addEventListener(KeyboardEvent.KEY_DOWN, onKey);
    stage.addEventListener(Event.RESIZE, function(_) layout());
    stage.addEventListener(FullScreenEvent.FULL_SCREEN, function(_) layout());
    stage.addEventListener(MouseEvent.MOUSE_MOVE, function(_) idleFrames = 0);
    addEventListener(Event.ENTER_FRAME, onFrame);
    layout();
    if (param(params.autoplay, "0") == "1") player.start();
  }

  static function param(v:Dynamic, fallback:String):String {
    return v == null ? fallback : Std.string(v);
  }

  static function colour(v:Dynamic, fallback:Int):Int {
    var n = v == null ? null : Std.parseInt("0x" + Std.string(v));
    return n == null ? fallback : n;
  }

  function onFrame(_) {
    player.tick();
    if (bar != null) {
      bar.update(player);
      if (barMode == "autohide") bar.visible = ++idleFrames < HIDE_FRAMES || !player.started || player.paused;
    }
    // The picture's own size is known once the file's metadata is read.
    if (player.width != shownWidth || player.height != shownHeight) layout();
  }

  function onKey(e:KeyboardEvent) {
    idleFrames = 0;
    switch (e.keyCode) {
      case Keyboard.SPACE: player.togglePause();
      case Keyboard.LEFT: player.seek(player.time - SEEK_STEP);
      case Keyboard.RIGHT: player.seek(player.time + SEEK_STEP);
      case Keyboard.UP: player.setVolume(player.volume + 0.1);
      case Keyboard.DOWN: player.setVolume(player.volume - 0.1);
      default:
    }
  }

  function toggleFullScreen() {
    var stage = flash.Lib.current.stage;
    try {
      stage.displayState = stage.displayState == StageDisplayState.NORMAL ? StageDisplayState.FULL_SCREEN
        : StageDisplayState.NORMAL;
    } catch (e:Dynamic) {
      // Full screen not allowed here: the movie stays as it is.
    }
  }

  // The picture keeps its proportions, centred in the stage above the bar
  // (over it when the bar hides by itself).
  function layout() {
    var stage = flash.Lib.current.stage;
    var w = stage.stageWidth;
    var h = stage.stageHeight;
    graphics.clear();
    graphics.beginFill(0x000000);
    graphics.drawRect(0, 0, w, h);
    graphics.endFill();
    var areaH = h - 2 * margin - (bar != null && barMode == "always" ? ControlBar.HEIGHT : 0);
    var areaW = w - 2 * margin;
    screen.graphics.clear();
    screen.graphics.beginFill(0x000000);
    screen.graphics.drawRect(margin, margin, areaW, areaH);
    screen.graphics.endFill();
    shownWidth = player.width;
    shownHeight = player.height;
    var vw:Float = areaW;
    var vh:Float = areaH;
    if (shownWidth > 0 && shownHeight > 0) {
      var scale = Math.min(areaW / shownWidth, areaH / shownHeight);
      vw = shownWidth * scale;
      vh = shownHeight * scale;
    }
    player.video.width = vw;
    player.video.height = vh;
    player.video.x = margin + (areaW - vw) / 2;
    player.video.y = margin + (areaH - vh) / 2;
    if (bar != null) {
      bar.x = 0;
      bar.y = h - ControlBar.HEIGHT;
      bar.layout(w);
    }
  }
}
