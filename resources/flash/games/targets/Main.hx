// Click the Target: a red disc jumps about a dark-green field; each hit
// scores a point and moves it on.
import flash.display.Sprite;
import flash.events.MouseEvent;
import flash.events.Event;
import flash.text.TextField;
import flash.text.TextFormat;

class Main extends Sprite {
  static inline var W = 640;
  static inline var H = 480;
  var target:Sprite;
  var label:TextField;
  var score = 0;
  var dx = 3.0;
  var dy = 2.0;

  static function main() {
    // Centred in the player, whatever its size (the default aligns top left).
    flash.Lib.current.stage.align = cast "";
    flash.Lib.current.addChild(new Main());
  }

  public function new() {
    super();
    graphics.beginFill(0x1E6E32);
    graphics.drawRect(0, 0, W, H);
    graphics.endFill();
    target = new Sprite();
    target.graphics.beginFill(0xFFFFFF);
    target.graphics.drawCircle(0, 0, 40);
    target.graphics.beginFill(0xE02020);
    target.graphics.drawCircle(0, 0, 32);
    target.graphics.endFill();
    target.buttonMode = true;
    target.x = W / 2;
    target.y = H / 2;
    addChild(target);
    label = new TextField();
    label.defaultTextFormat = new TextFormat("_sans", 20, 0xFFFFFF, true);
    label.width = 300;
    label.selectable = false;
    label.x = 10;
    label.y = 8;
    addChild(label);
    showScore();
    target.addEventListener(MouseEvent.CLICK, onHit);
    addEventListener(Event.ENTER_FRAME, onFrame);
  }

  function showScore() {
    label.text = "Score: " + score;
  }

  function onHit(_:MouseEvent) {
    score++;
    showScore();
    target.x = 40 + Math.random() * (W - 80);
    target.y = 40 + Math.random() * (H - 80);
    dx = -dx * 1.1;
  }

  function onFrame(_:Event) {
    target.x += dx;
    target.y += dy;
    if (target.x < 40 || target.x > W - 40) dx = -dx;
    if (target.y < 40 || target.y > H - 40) dy = -dy;
  }
}
