// The end of a gate.
import { confetti, rays } from './animation.js';
import { canvas } from './drawing.js';
import { icon } from './icons.js';
import { lettering } from './lettering.js';
import { star } from './shapes.js';
import { banner, panel, roundButton } from './widgets.js';

/** Shown at about 0.6. The game lays its buttons over the empty part just below the picture's centre. */
function resultPanel({ heading, remark, colour, crest, festive = true }) {
  return canvas(
    740,
    660,
    festive && [
      rays(400).at(370, 200),
      confetti(740, 200, { count: 30, size: 20, seed: heading }).from(0, 0),
    ],
    panel(700, 380, colour, { radius: 60, border: 14 }).from(20, 180),
    crest,
    banner(heading, colour, { width: 540, height: 130 }).at(370, 205),
    lettering(remark, { size: 42 }).at(370, 300),
  );
}

/** `outcome` is success, finish or fail. `instead` replaces its `remark` or its `crest`, the picture above it. */
export function resultPicture(outcome, instead = {}) {
  const sideStars = (size, spread) =>
    [-1, 1].map((side) =>
      star(size)
        .rotate(side * 16)
        .at(370 + side * spread, 96),
    );
  const results = {
    success: {
      heading: '过关啦！',
      remark: '你真棒，继续加油！',
      colour: 'red',
      crest: [sideStars(104, 130), star(140).at(370, 72)],
    },
    finish: {
      heading: '全部通关！',
      remark: '你是聪明的小冠军！',
      colour: 'purple',
      crest: [sideStars(84, 134), icon('trophy', 146).at(370, 75)],
    },
    fail: {
      heading: '差一点点',
      remark: '没关系，再试一次吧！',
      colour: 'blue',
      crest: icon('bear', 160).at(370, 82),
      festive: false,
    },
  };
  return resultPanel({ ...results[outcome], ...instead });
}

/** "<prefix>btn_main.png", "<prefix>btn_retry.png" and "<prefix>btn_start.png": to the gates, again, and onward. */
export function addResultButtons(assets, prefix, size) {
  assets.picture(`${prefix}btn_main.png`, roundButton('menu', 'blue', size));
  assets.picture(`${prefix}btn_retry.png`, roundButton('retry', 'orange', size));
  assets.picture(`${prefix}btn_start.png`, roundButton('skip', 'green', size));
}
