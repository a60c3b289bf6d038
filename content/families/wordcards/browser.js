// Everything that one card browser shows and says, from its row of topics.js.
import {
  canvas,
  darken,
  lighten,
  mix,
  panel,
  rect,
  roundButton,
  scenery,
  titleBanner,
  tone,
} from '../../kit/draw.js';
import { words } from '../../words/index.js';

// On screen: the panel's size, and the width and place of the pale window that the picture stands in.
// `gap` is left empty at the left, which puts the pinyin panel's middle under its picture; its board reaches
// further right, so that the longest English, such as "mosquito", keeps as wide a margin to the rim as the
// longest pinyin. The plain panel is as wide as "spinning top" needs.
const PLAIN_PANEL = { width: 600, height: 264, gap: 0, windowWidth: 226, windowX: 156, titleX: 440 };
const PINYIN_PANEL = { width: 720, height: 264, gap: 40, windowWidth: 178, windowX: 368, titleX: 408 };

const BUTTONS = {
  prev: ['prev', 'blue'],
  next: ['next', 'blue'],
  play: ['play', 'green'],
  pause: ['pause', 'orange'],
};

/** Tinted, so that white things show on it as well as dark ones. */
const windowFill = (colour) => [lighten(colour, 0.8), lighten(colour, 0.62)];

function infoPanel({ colour, dark }, { width, height, gap, windowWidth, windowX }) {
  const deep = tone(colour).dark;
  const fill = dark ? [mix(deep, colour, 0.15), darken(deep, 0.2)] : undefined;
  const pictureWindow = rect(windowWidth, 226, windowFill(colour), {
    radius: 22,
    stroke: 'white',
    strokeWidth: 3,
  });
  const board = panel(width - gap, height, colour, { fill, border: 7 });
  return canvas(width, height, board.from(gap, 0), pictureWindow.at(windowX, height / 2 - 2));
}

function addScreen(assets, family, topic) {
  const {
    title,
    theme,
    colour,
    itemScale,
    itemSize = 112,
    panelScale: [scaleX, scaleY],
  } = topic;
  const layout = topic.pinyin ? PINYIN_PANEL : PLAIN_PANEL;
  const picture = (name, drawing) => assets.picture(`game${family}_${name}.png`, drawing);
  const item = (frame) => panel(itemSize, itemSize, frame, { fill: windowFill(frame) }).scale(1 / itemScale);

  const heading = titleBanner(title, colour, { x: layout.titleX });
  picture('gatebg', scenery(theme, { seed: family, ...topic.look }).with(heading));
  picture('gate_infobg', infoPanel(topic, layout).stretch(layout.width / scaleX, layout.height / scaleY));
  picture('gate_listbg', item(colour));
  picture('gate_listbg_light', item('yellow'));
  for (const [name, [sign, buttonColour]] of Object.entries(BUTTONS)) {
    picture(`btn_${name}`, roundButton(sign, buttonColour, 80));
  }
}

function addCard(assets, name, word, { pictureSize = 300, speaksChinese, calls, pinyin }) {
  // The shadow gives pale things, such as a tooth or a cloud, an edge.
  assets.picture(`${name('obj')}.png`, word.picture(pictureSize).shadow(5).trim().fit(pictureSize));
  assets.text(name('objcn'), word.chinese);
  assets.text(name('objyb'), word.ipa);
  assets.text(name('objen'), word.english);
  assets.sound(`${name('objen')}.mp3`, word.englishVoice);
  if (speaksChinese) assets.sound(`${name('objcn')}.mp3`, word.chineseVoice);
  if (calls) assets.sound(`${name('objcall')}.mp3`, word.call);
  if (pinyin) assets.text(name('objpy'), word.pinyin);
}

export function addBrowser(assets, family, topic) {
  addScreen(assets, family, topic);
  words(topic.cards).forEach((word, i) =>
    addCard(assets, (what) => `game${family}_${what}_${i + 1}`, word, topic),
  );
}
