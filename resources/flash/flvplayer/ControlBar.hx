// The control bar under the video: play and pause, the seek bar (what has
// arrived, what has played, a handle to drag), the time, the speaker (a
// click mutes) and its volume bar, and the full-screen button.
import flash.display.GradientType;
import flash.display.Sprite;
import flash.events.MouseEvent;
import flash.geom.Matrix;
import flash.text.TextField;
import flash.text.TextFieldAutoSize;
import flash.text.TextFormat;

class ControlBar extends Sprite {
  public static inline var HEIGHT = 24;
  static inline var INK = 0x333333;
  static inline var TRACK = 0xB0B0B0;
  static inline var LOADED = 0x808080;
  static inline var VOLUME_WIDTH = 50;

  public var onPlayPause:Void->Void;
  public var onSeek:Float->Void;  // a fraction of the video
  public var onVolume:Float->Void;
  public var onMute:Void->Void;
  public var onFullScreen:Void->Void;

  var colour1:Int;
  var colour2:Int;
  var showTime:Bool;
  var playButton = new Sprite();
  var seekBar = new Sprite();
  var speaker = new Sprite();
  var volumeBar = new Sprite();
  var fullButton:Sprite;
  var time:TextField;
  var barWidth = 0.0;
  var seekWidth = 0.0;
  // While the seek handle is dragged, the fraction it stands at.
  var dragged = -1.0;

  public function new(colour1:Int, colour2:Int, showTime:Bool, showFullScreen:Bool) {
    super();
    this.colour1 = colour1;
    this.colour2 = colour2;
    this.showTime = showTime;
    for (s in [playButton, seekBar, speaker, volumeBar]) {
      s.buttonMode = true;
      addChild(s);
    }
    if (showFullScreen) {
      fullButton = new Sprite();
      fullButton.buttonMode = true;
      addChild(fullButton);
      fullButton.addEventListener(MouseEvent.CLICK, function(_) if (onFullScreen != null) onFullScreen());
    }
    if (showTime) {
      time = new TextField();
      time.defaultTextFormat = new TextFormat("_sans", 11, INK);
      time.selectable = false;
      time.autoSize = TextFieldAutoSize.LEFT;
      time.text = "00:00 / 00:00";
      addChild(time);
    }
    playButton.addEventListener(MouseEvent.CLICK, function(_) if (onPlayPause != null) onPlayPause());
    speaker.addEventListener(MouseEvent.CLICK, function(_) if (onMute != null) onMute());
    seekBar.addEventListener(MouseEvent.MOUSE_DOWN, function(e:MouseEvent) {
      dragged = seekFraction(e.stageX);
      stage.addEventListener(MouseEvent.MOUSE_MOVE, dragSeek);
      stage.addEventListener(MouseEvent.MOUSE_UP, dropSeek);
    });
    volumeBar.addEventListener(MouseEvent.MOUSE_DOWN, function(e:MouseEvent) {
      setVolumeAt(e.stageX);
      stage.addEventListener(MouseEvent.MOUSE_MOVE, dragVolume);
      stage.addEventListener(MouseEvent.MOUSE_UP, dropVolume);
    });
  }

  public function layout(width:Float) {
    barWidth = width;
    var m = new Matrix();
    m.createGradientBox(width, HEIGHT, Math.PI / 2);
    graphics.clear();
    graphics.beginGradientFill(GradientType.LINEAR, [colour1, colour2], [1, 1], [0, 255], m);
    graphics.drawRect(0, 0, width, HEIGHT);
    graphics.endFill();
    graphics.lineStyle(1, TRACK);
    graphics.moveTo(0, 0);
    graphics.lineTo(width, 0);

    var right = width;
    if (fullButton != null) {
      right -= HEIGHT;
      fullButton.x = right;
      drawFullScreen(fullButton.graphics);
    }
    right -= VOLUME_WIDTH + 6;
    volumeBar.x = right;
    right -= 22;
    speaker.x = right;
    if (time != null) {
      right -= time.width + 8;
      time.x = right + 4;
      time.y = (HEIGHT - time.height) / 2;
    }
    seekBar.x = HEIGHT + 4;
    seekWidth = Math.max(20, right - 6 - seekBar.x);
  }

  // Shows the state of the player: called every frame.
  public function update(p:Player) {
    drawPlayPause(playButton.graphics, p.started && !p.paused);
    var fraction = dragged >= 0 ? dragged : p.duration > 0 ? Math.min(1, p.time / p.duration) : 0;
    drawSeek(seekBar.graphics, p.loaded, fraction);
    drawSpeaker(speaker.graphics, p.muted ? 0 : p.volume);
    drawVolume(volumeBar.graphics, p.muted ? 0 : p.volume);
    if (time != null) {
      var shown = dragged >= 0 ? dragged * p.duration : p.time;
      time.text = clock(shown) + " / " + clock(p.duration);
    }
  }

  public static function clock(t:Float):String {
    var s = Std.int(Math.max(0, t));
    var m = Std.int(s / 60);
    return (m < 10 ? "0" : "") + m + ":" + (s % 60 < 10 ? "0" : "") + (s % 60);
  }

  function seekFraction(stageX:Float):Float {
    var x = seekBar.globalToLocal(new flash.geom.Point(stageX, 0)).x;
    return Math.max(0, Math.min(1, x / seekWidth));
  }

  function dragSeek(e:MouseEvent) {
    dragged = seekFraction(e.stageX);
  }

  function dropSeek(e:MouseEvent) {
    stage.removeEventListener(MouseEvent.MOUSE_MOVE, dragSeek);
    stage.removeEventListener(MouseEvent.MOUSE_UP, dropSeek);
    var f = seekFraction(e.stageX);
    dragged = -1;
    if (onSeek != null) onSeek(f);
  }

  function setVolumeAt(stageX:Float) {
    var x = volumeBar.globalToLocal(new flash.geom.Point(stageX, 0)).x;
    if (onVolume != null) onVolume(Math.max(0, Math.min(1, x / VOLUME_WIDTH)));
  }

  function dragVolume(e:MouseEvent) {
    setVolumeAt(e.stageX);
  }

  function dropVolume(e:MouseEvent) {
    stage.removeEventListener(MouseEvent.MOUSE_MOVE, dragVolume);
    stage.removeEventListener(MouseEvent.MOUSE_UP, dropVolume);
    setVolumeAt(e.stageX);
  }

  // Each button is a square of the bar's height, its whole face clickable.
  static function face(g:flash.display.Graphics, w:Float) {
    g.clear();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, w, HEIGHT);
    g.endFill();
  }

  static function drawPlayPause(g:flash.display.Graphics, playing:Bool) {
    face(g, HEIGHT);
    g.beginFill(INK);
    if (playing) {
      g.drawRect(7, 6, 4, 12);
      g.drawRect(13, 6, 4, 12);
    } else {
      g.moveTo(8, 6);
      g.lineTo(18, 12);
      g.lineTo(8, 18);
      g.lineTo(8, 6);
    }
    g.endFill();
  }

  function drawSeek(g:flash.display.Graphics, loaded:Float, played:Float) {
    face(g, seekWidth);
    var y = HEIGHT / 2 - 2;
    g.beginFill(TRACK);
    g.drawRect(0, y, seekWidth, 4);
    g.beginFill(LOADED);
    g.drawRect(0, y, seekWidth * loaded, 4);
    g.beginFill(INK);
    g.drawRect(0, y, seekWidth * played, 4);
    g.drawCircle(seekWidth * played, HEIGHT / 2, 5);
    g.endFill();
  }

  static function drawSpeaker(g:flash.display.Graphics, volume:Float) {
    face(g, 20);
    g.beginFill(INK);
    g.drawRect(3, 9, 4, 6);
    g.moveTo(7, 9);
    g.lineTo(12, 5);
    g.lineTo(12, 19);
    g.lineTo(7, 15);
    g.endFill();
    if (volume > 0) {
      g.lineStyle(1.5, INK);
      g.moveTo(15, 9);
      g.curveTo(17, 12, 15, 15);
    } else {
      g.lineStyle(1.5, INK);
      g.moveTo(14, 9);
      g.lineTo(19, 15);
      g.moveTo(19, 9);
      g.lineTo(14, 15);
    }
  }

  static function drawVolume(g:flash.display.Graphics, volume:Float) {
    face(g, VOLUME_WIDTH);
    g.beginFill(TRACK);
    g.moveTo(0, 17);
    g.lineTo(VOLUME_WIDTH, 17);
    g.lineTo(VOLUME_WIDTH, 7);
    g.lineTo(0, 17);
    g.beginFill(INK);
    g.moveTo(0, 17);
    g.lineTo(VOLUME_WIDTH * volume, 17);
    g.lineTo(VOLUME_WIDTH * volume, 17 - 10 * volume);
    g.lineTo(0, 17);
    g.endFill();
  }

  static function drawFullScreen(g:flash.display.Graphics) {
    face(g, HEIGHT);
    g.lineStyle(2, INK);
    for (c in [[6, 6, 1, 1], [18, 6, -1, 1], [6, 18, 1, -1], [18, 18, -1, -1]]) {
      g.moveTo(c[0], c[1] + 4 * c[3]);
      g.lineTo(c[0], c[1]);
      g.lineTo(c[0] + 4 * c[2], c[1]);
    }
  }
}
