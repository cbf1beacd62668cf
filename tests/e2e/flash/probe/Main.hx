// A test movie that shows what it could read. Column 0 is its list of
// addresses (the "tries" parameter, "|"-separated, or else the file
// probe-list.txt beside it, one a line); column i is the i-th address:
// green when it was read, red when it failed, grey while waiting. The band
// along the bottom turns yellow at the first key pressed.
import flash.display.Sprite;
import flash.events.Event;
import flash.events.IOErrorEvent;
import flash.events.KeyboardEvent;
import flash.events.SecurityErrorEvent;
import flash.net.URLLoader;
import flash.net.URLRequest;
import flash.text.TextField;
import flash.text.TextFormat;

class Main extends Sprite {
  static inline var GREEN = 0x00C000;
  static inline var RED = 0xC00000;
  var text:TextField;

  static function main() {
    flash.Lib.current.stage.align = cast "";  // centred in the player
    flash.Lib.current.addChild(new Main());
  }

  public function new() {
    super();
    var stage = flash.Lib.current.stage;
    cell(8, 0x404040);
    text = new TextField();
    text.defaultTextFormat = new TextFormat("_sans", 11, 0xFFFFFF);
    text.x = 4;
    text.y = 364;
    text.width = 480;
    text.height = 112;
    text.selectable = false;
    addChild(text);
    stage.addEventListener(KeyboardEvent.KEY_DOWN, function(_) cell(8, 0xE0C000));
    var params:Dynamic = flash.Lib.current.loaderInfo.parameters;
    if (params.tries != null) {
      cell(0, GREEN);
      tryAll(Std.string(params.tries).split("|"));
    } else {
      read("probe-list.txt", 0, function(data:String) {
        tryAll([for (l in data.split("\n")) if (StringTools.trim(l) != "") StringTools.trim(l)]);
      });
    }
  }

  function tryAll(urls:Array<String>) {
    for (i in 0...urls.length) read(urls[i], i + 1, null);
  }

  function cell(i:Int, colour:Int) {
    graphics.beginFill(colour);
    if (i < 8) graphics.drawRect(i * 80, 0, 80, 360);
    else graphics.drawRect(0, 360, 640, 120);
    graphics.endFill();
  }

  function read(url:String, i:Int, done:String->Void) {
    cell(i, 0x808080);
    var loader = new URLLoader();
    var failed = function(_) {
      cell(i, RED);
      text.appendText(i + " failed: " + url + "\n");
    };
    loader.addEventListener(Event.COMPLETE, function(_) {
      var data = Std.string(loader.data);
      cell(i, GREEN);
      text.appendText(i + " read: " + url + " = " + data.substr(0, 24) + "\n");
      if (done != null) done(data);
    });
    loader.addEventListener(IOErrorEvent.IO_ERROR, failed);
    loader.addEventListener(SecurityErrorEvent.SECURITY_ERROR, failed);
    try {
      loader.load(new URLRequest(url));
    } catch (e:Dynamic) {
      failed(null);
    }
  }
}
