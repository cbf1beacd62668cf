// The FLV player movie: plays the video named by the flv variable of its
// FlashVars with NetStream, scaled to fit the stage, and shows the elapsed
// time when showtime=1. autoplay=0 waits for a click on the picture.
import flash.display.Sprite;
import flash.display.StageAlign;
import flash.display.StageScaleMode;
import flash.events.Event;
import flash.events.MouseEvent;
import flash.events.NetStatusEvent;
import flash.media.Video;
import flash.net.NetConnection;
import flash.net.NetStream;
import flash.text.TextField;
import flash.text.TextFormat;

class Main extends Sprite {
  var video:Video;
  var stream:NetStream;
  var time:TextField;
  var url:String;
  var started = false;
  var duration = 0.0;
  var lastTime = -1.0;
  var still = 0;

  static function main() {
    flash.Lib.current.addChild(new Main());
  }

  public function new() {
    super();
    var stage = flash.Lib.current.stage;
    stage.scaleMode = StageScaleMode.NO_SCALE;
    stage.align = StageAlign.TOP_LEFT;
    var params:Dynamic = flash.Lib.current.loaderInfo.parameters;
    url = params.flv;
    var margin = Std.parseInt(param(params.margin, "0"));
    var w = stage.stageWidth - 2 * margin;
    var h = stage.stageHeight - 2 * margin;
    graphics.beginFill(0x000000);
    graphics.drawRect(0, 0, stage.stageWidth, stage.stageHeight);
    graphics.endFill();

    var nc = new NetConnection();
    nc.connect(null);
    stream = new NetStream(nc);
    stream.client = {onMetaData: function(info:Dynamic) {
      if (info != null && info.duration != null) duration = info.duration;
    }};
    stream.addEventListener(NetStatusEvent.NET_STATUS, onStatus);
    video = new Video(w, h);
    video.x = margin;
    video.y = margin;
    video.smoothing = true;
    video.attachNetStream(stream);
    addChild(video);

    if (param(params.showtime, "0") == "1") {
      time = new TextField();
      time.defaultTextFormat = new TextFormat("_sans", 12, 0xFFFFFF);
      time.selectable = false;
      time.x = margin + 4;
      time.y = stage.stageHeight - margin - 20;
      time.width = 200;
      addChild(time);
    }
    addEventListener(Event.ENTER_FRAME, function(_) {
      if (time != null) time.text = clock(stream.time);
      watchEnd();
    });
    if (param(params.autoplay, "0") == "1") start();
    else stage.addEventListener(MouseEvent.CLICK, function(_) start());
  }

  static function param(v:Dynamic, fallback:String):String {
    return v == null ? fallback : Std.string(v);
  }

  static function clock(t:Float):String {
    var s = Std.int(t);
    var m = Std.int(s / 60);
    return (m < 10 ? "0" : "") + m + ":" + (s % 60 < 10 ? "0" : "") + (s % 60);
  }

  function start() {
    if (started || url == null || url == "") return;
    started = true;
    stream.play(url);
  }

  // Loop back to the start at the end, as a simple player does. Players do
  // not all report the end (NetStream.Play.Stop), so a stream that stands
  // still at its last second for half a second has ended too.
  function onStatus(e:NetStatusEvent) {
    if (e.info.code == "NetStream.Play.Stop") restart();
  }

  function watchEnd() {
    if (!started) return;
    var t = stream.time;
    still = t == lastTime ? still + 1 : 0;
    lastTime = t;
    if (duration > 0 && t >= duration - 1 && still >= 15) restart();
  }

  function restart() {
    still = 0;
    lastTime = -1;
    // Seeking back leaves some players paused on the old frame: play anew.
    stream.close();
    stream.play(url);
  }
}
