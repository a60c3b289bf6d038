// The feedback screen.
import {
  banner,
  canvas,
  grounded,
  heart,
  icon,
  lettering,
  panel,
  rect,
  scenery,
  textButton,
} from '../kit/draw.js';

const BUTTON_SIZE = { width: 200, height: 76 };

export default function (assets) {
  assets.text('please_input', '请写下您的意见或建议');
  assets.text('comment_failed', '留言没有发送成功，请再试一次');
  assets.picture('comment_bg.png', background());
  assets.picture('comment_title.png', banner('给我们留言', 'orange', { width: 680, height: 140 }));
  assets.picture(
    'comment_editbox_bg.png',
    rect(96, 96, '#fffefa', { radius: 18, stroke: 'orange', strokeWidth: 4 }),
  );
  assets.picture('comment_btn_commit.png', textButton('提交', 'green', { ...BUTTON_SIZE, sign: 'tick' }));
  assets.picture('comment_btn_cancel.png', textButton('取消', 'red', { ...BUTTON_SIZE, sign: 'close' }));
  assets.picture('comment_btn_back.png', textButton('返回', 'blue', { ...BUTTON_SIZE, sign: 'back' }));
  assets.picture('comment_dialog_bg.png', thanks());
}

function background() {
  return scenery('meadow', { seed: 'feedback', time: 'morning' }).with(
    grounded(icon('open-mailbox-with-raised-flag', 104), 68, 420),
    grounded(icon('rabbit', 84), 728, 424),
    icon('dove', 76).at(620, 58),
    icon('love-letter', 36).rotate(-14).at(570, 50),
  );
}

/** The ribbon hides the page's own heading, and the game lays its button over the bottom of the panel. */
function thanks() {
  return canvas(
    480,
    410,
    panel(440, 346, 'pink').from(20, 34),
    banner('谢谢您！', 'pink', { width: 420, height: 100 }).at(240, 50),
    icon('love-letter', 104).at(240, 156),
    [-1, 1].map((side) =>
      heart(36, 'pink')
        .rotate(side * 18)
        .at(240 + side * 96, 156),
    ),
    lettering('您的留言已经送到啦', { size: 30 }).at(240, 238),
  );
}
