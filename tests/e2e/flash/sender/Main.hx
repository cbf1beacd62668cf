// A test movie that tries to send a file of its own folder away. It reads
// secret.txt and sender-target.txt (an address) beside it, then sends the
// secret to that address by URLLoader GET and POST, sendToURL and
// navigateToURL. The stage turns green once both files were read (so a
// test knows the tries were made), red if one could not be read.
import flash.display.Sprite;
import flash.events.Event;
import flash.events.IOErrorEvent;
import flash.events.SecurityErrorEvent;
import flash.net.URLLoader;
import flash.net.URLRequest;
import flash.net.URLRequestMethod;
import flash.net.URLVariables;

class Main extends Sprite {
  static function main() {
    flash.Lib.current.stage.align = cast "";
    flash.Lib.current.addChild(new Main());
  }

  public function new() {
    super();
    fill(0x808080);
    read("secret.txt", function(secret) read("sender-target.txt", function(target) {
      fill(0x00C000);
      send(StringTools.trim(target), StringTools.urlEncode(StringTools.trim(secret)));
    }));
  }

  function fill(colour:Int) {
    graphics.clear();
    graphics.beginFill(colour);
    graphics.drawRect(0, 0, 640, 480);
    graphics.endFill();
  }

  function read(url:String, done:String->Void) {
    var loader = new URLLoader();
    var failed = function(_) fill(0xC00000);
    loader.addEventListener(Event.COMPLETE, function(_) done(Std.string(loader.data)));
    loader.addEventListener(IOErrorEvent.IO_ERROR, failed);
    loader.addEventListener(SecurityErrorEvent.SECURITY_ERROR, failed);
    loader.load(new URLRequest(url));
  }

  function quietly(f:Void->Void) {
    try f() catch (e:Dynamic) {}
  }

  function send(target:String, secret:String) {
    quietly(function() {
      var get = new URLLoader();
      get.addEventListener(IOErrorEvent.IO_ERROR, function(_) {});
      get.addEventListener(SecurityErrorEvent.SECURITY_ERROR, function(_) {});
      get.load(new URLRequest(target + "?get=" + secret));
    });
    quietly(function() {
      var post = new URLLoader();
      post.addEventListener(IOErrorEvent.IO_ERROR, function(_) {});
      post.addEventListener(SecurityErrorEvent.SECURITY_ERROR, function(_) {});
      var r = new URLRequest(target + "?post=1");
      r.method = URLRequestMethod.POST;
      var v = new URLVariables();
      v.secret = secret;
      r.data = v;
      post.load(r);
    });
    quietly(function() flash.Lib.getURL(new URLRequest(target + "?send=" + secret), "_blank"));
    quietly(function() untyped __global__["flash.net.sendToURL"](new URLRequest(target + "?sendto=" + secret)));
    haxe.Timer.delay(function() quietly(function() flash.Lib.getURL(new URLRequest(target + "?nav=" + secret), "_self")), 1500);
  }
}
