// The video and its stream: start, pause, seek and volume, and the loop back
// to the start at the end, as a simple player does.
import flash.events.NetStatusEvent;
import flash.media.SoundTransform;
import flash.media.Video;
import flash.net.NetConnection;
import flash.net.NetStream;

class Player {
  public var video(default, null):Video;
  public var duration(default, null) = 0.0;
  // The picture's own size, from the file's metadata (0 until it is read).
  public var width(default, null) = 0;
  public var height(default, null) = 0;
  public var started(default, null) = false;
  public var paused(default, null) = false;
  public var volume(default, null) = 1.0;
  public var muted(default, null) = false;
  // The position asked for by the last seek, shown until the stream is there.
  public var seeking(default, null) = -1.0;

  var stream:NetStream;
  var url:String;
  var lastTime = -1.0;
  var still = 0;

  public function new(url:String) {
    this.url = url;
    var nc = new NetConnection();
    nc.connect(null);
    stream = new NetStream(nc);
    stream.client = {onMetaData: function(info:Dynamic) {
      if (info == null) return;
      if (info.duration != null) duration = info.duration;
      if (info.width != null && info.height != null) {
        width = Std.int(info.width);
        height = Std.int(info.height);
      }
    }};
    stream.addEventListener(NetStatusEvent.NET_STATUS, onStatus);
    video = new Video();
    video.smoothing = true;
    video.attachNetStream(stream);
  }

  public var time(get, never):Float;

  function get_time():Float {
    return seeking >= 0 ? seeking : stream.time;
  }

  // How much of the file has arrived, 0 to 1.
  public var loaded(get, never):Float;

  function get_loaded():Float {
    return stream.bytesTotal > 0 ? Math.min(1, stream.bytesLoaded / stream.bytesTotal) : 0;
  }

  public function start() {
    if (started || url == null || url == "") return;
    started = true;
    stream.play(url);
    applyVolume();
  }

  public function togglePause() {
    if (!started) return start();
    paused = !paused;
    if (paused) stream.pause() else stream.resume();
  }

  // Seeks to t seconds, kept within the video.
  public function seek(t:Float) {
    if (!started) return;
    if (duration > 0) t = Math.min(t, duration - 0.5);
    t = Math.max(0, t);
    seeking = t;
    still = 0;
    stream.seek(t);
  }

  public function setVolume(v:Float) {
    volume = Math.max(0, Math.min(1, v));
    muted = false;
    applyVolume();
  }

  public function toggleMute() {
    muted = !muted;
    applyVolume();
  }

  function applyVolume() {
    stream.soundTransform = new SoundTransform(muted ? 0 : volume);
  }

  // Called every frame.
  public function tick() {
    if (!started) return;
    var t = stream.time;
    if (seeking >= 0 && (Math.abs(t - seeking) < 1 || still >= 30)) seeking = -1;
    // Players do not all report the end (NetStream.Play.Stop), so a stream
    // that stands still at its last second for half a second has ended too.
    still = t == lastTime ? still + 1 : 0;
    lastTime = t;
    if (!paused && duration > 0 && t >= duration - 1 && still >= 15) restart();
  }

  function onStatus(e:NetStatusEvent) {
    switch (e.info.code) {
      case "NetStream.Play.Stop":
        if (!paused) restart();
      case "NetStream.Seek.Notify", "NetStream.Seek.Complete":
        seeking = -1;
      default:
    }
  }

  function restart() {
    still = 0;
    lastTime = -1;
    seeking = -1;
    // Seeking back leaves some players paused on the old frame: play anew.
    stream.close();
    stream.play(url);
    applyVolume();
  }
}
