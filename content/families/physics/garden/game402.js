// The garden walk.
import {
  addArrowButtons,
  circle,
  column,
  icon,
  labelled,
  lettering,
  path,
  plate,
  range,
  rect,
  roundButton,
  row,
  scenery,
  symbol,
  titleBanner,
} from '../../../kit/draw.js';
import { effect, mandarin, music, sequence } from '../../../kit/sound/index.js';
import { word } from '../../../words/index.js';
import {
  catchingSheet,
  walkingSheet,
  wateringCan,
  wateringSheet,
  weed,
  weedingSheet,
  worm,
} from './gardener.js';
import { LANDMARKS, TILESET, gardenMap, tileSheet } from './grounds.js';
import { GROWTH_FRAMES, PLANTS, growthFrame, plantInBed } from './plants.js';

/** What the plant asks for at each of the three steps of its care. */
const REQUESTS = [
  ['我口渴了，请给我浇点水吧！', '小朋友，点一下水壶，帮我浇水吧！', '泥土太干了，快给我浇水吧！'],
  ['旁边有杂草，帮我拔掉吧！', '杂草抢走了我的营养，快来拔草吧！', '谢谢你！再帮我拔草，好吗？'],
  ['哎呀，有虫子，快帮我捉住它！', '小虫在咬我，快来捉虫吧！', '好痒呀，请帮我把虫子捉走吧！'],
];

export default function (assets) {
  assets.file('game402_gate.tmx', gardenMap());
  assets.picture(TILESET, tileSheet());
  assets.picture('game402_heroanim.png', walkingSheet());
  addArrowButtons(assets, 'game402_game_btn_*.png', ['left', 'right', 'up', 'down'], 'blue', 112);
  for (const { creature } of Object.values(LANDMARKS)) {
    assets.picture(`game402_${creature}.png`, icon(creature, 120).outline(5));
  }
  addCarePanel(assets);
  addSounds(assets);
  PLANTS.forEach((description, i) => addPlant(assets, description, i + 1));
}

/** It fills the view but for the corner of the back button, and is shown at (0.63, 0.67) of its size. */
function panelBackdrop() {
  const outline =
    'M130 5H771Q795 5 795 29V451Q795 475 771 475H29Q5 475 5 451V122Q5 98 29 98H70Q106 98 106 62V29Q106 5 130 5Z';
  const view = scenery('meadow', { seed: 402, horizon: 0.74, veil: 0.45 }).clip(path(outline, 'white'));
  return view
    .with(
      path(outline, null, { stroke: 'white', strokeWidth: 10 }),
      path(outline, null, { stroke: 'green', strokeWidth: 4 }),
      titleBanner('小小园丁', 'green'),
    )
    .scale(1 / 0.63, 1 / 0.67);
}

function careButton(sign, caption, colour) {
  const badge = circle(92, 'cream').with(sign.fit(70));
  const content = column([badge, lettering(caption, { size: 34, outline: colour })], { gap: 6 });
  return labelled(content, 150, 176, colour);
}

/** Dark and matt in the middle, where the game writes the word in thin white letters. */
function wordCard() {
  return plate(230, 84, 'purple').with(
    rect(208, 58, '#45208f', { radius: 16 }).at(115, 40),
    symbol('speaker', 24).at(31, 40),
  );
}

function addCarePanel(assets) {
  assets.picture('game402_game_infobg.png', panelBackdrop());
  assets.picture('game402_gmbtn_close.png', roundButton('close', 'red'));
  assets.picture('game402_gmbtn_water.png', careButton(wateringCan(), '浇水', 'blue'));
  assets.picture('game402_gmbtn_grass.png', careButton(weed(), '拔草', 'green'));
  assets.picture('game402_gmbtn_worm.png', careButton(worm(1), '捉虫', 'orange'));
  assets.picture('game402_objbtn_bg.png', wordCard());
  assets.picture('game402_grass.png', weed());
  assets.picture('game402_anim_chong.png', row([worm(0), worm(1)], { gap: 0 }));
  assets.picture('game402_anim_jiaoshui.png', wateringSheet());
  assets.picture('game402_anim_bacao.png', weedingSheet());
  assets.picture('game402_anim_zhuochong.png', catchingSheet());
}

function addSounds(assets) {
  assets.sound('bgmusic_game402.mp3', music('garden'));
  assets.sound('game402_welcome.mp3', mandarin('欢迎来到小花园！按住箭头，走到植物旁边，去照顾它们吧！'));
  assets.sound('game402_anim_jiaoshui.mp3', effect('water'));
  assets.sound('game402_anim_bacao.mp3', sequence(effect('rustle'), effect('pop')));
  assets.sound('game402_anim_zhuochong.mp3', sequence(effect('squeak'), effect('pick')));
  REQUESTS.forEach((requests, step) => {
    requests.forEach((text, i) => assets.sound(`game402_info${step + 1}_${i + 1}.mp3`, mandarin(text)));
  });
}

function addPlant(assets, description, id) {
  const frames = range(1, GROWTH_FRAMES).map((frame) => growthFrame(description, frame));
  assets.frames(`game402_obj${id}_`, frames);
  assets.picture(`game402_${description.name}.png`, plantInBed(description));

  const { chinese, english, pinyin, chineseVoice, englishVoice } = word(description.name);
  assets.text(`game402_objcn_${id}`, chinese);
  assets.text(`game402_objen_${id}`, english);
  assets.sound(`game402_obj${id}_cn.mp3`, chineseVoice);
  assets.sound(`game402_obj${id}_en.mp3`, englishVoice);
  assets.sound(`game402_obj${id}_call.mp3`, mandarin(description.fact, { pinyin: { [chinese]: pinyin } }));
}
