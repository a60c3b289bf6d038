// Six picture scenes whose objects say their names. Where each object stands is in the game's scene_layouts.cpp.
import {
  canvas,
  card,
  column,
  ellipse,
  grounded,
  lettering,
  line,
  panel,
  polygon,
  rect,
  scenery,
  times,
  titleBanner,
} from '../../../kit/draw.js';
import { mandarin, music, pause, sequence } from '../../../kit/sound/index.js';
import { words } from '../../../words/index.js';

const LIST_CARD = { width: 260, height: 330 };
const TAG_BOX = { width: 100, height: 60 };
const CORNERS = { topLeft: [0, 0], topRight: [1, 0], bottomLeft: [0, 1], bottomRight: [1, 1] };
const LIST_SCALE = { x: 0.5, y: 0.6 };

const setting = (theme, options) => scenery(theme, { seed: 403, ...options });

export default function (assets) {
  assets.picture('game403_gatebg.png', setting('park').with(titleBanner('点一点，认一认', 'green')));
  assets.sound(
    'bgmusic_game403_gate.mp3',
    music('littleLamb', { lead: 'recorder', style: 'flow', tempo: 100 }),
  );
  SCENES.forEach((scene, index) => addScene(assets, scene, index + 1));
}

function picnicBlanket() {
  const far = (i) => 10 + i * 60;
  const near = (i) => -250 + i * 100;
  const stripe = { opacity: 0.22 };
  const cloth = polygon([[10, 176], [790, 176], [1050, 480], [-250, 480]], '#fffaf0'); // prettier-ignore
  const corners = (i) => [[far(i), 176], [far(i + 1), 176], [near(i + 1), 480], [near(i), 480]]; // prettier-ignore
  const lengthwise = (i) => polygon(corners(i), 'blue', stripe);
  const crosswise = (i) => rect(800, 20 + i * 8, 'blue', stripe).from(0, 176 + i * (44 + i * 7));
  const checks = canvas(
    800,
    480,
    times(7, (i) => lengthwise(2 * i)),
    times(5, crosswise),
  );
  return [cloth, checks.clip(cloth), line('M-250 480L10 176H790L1050 480', 'white', 6)];
}

function pool(x, y, width) {
  return ellipse(width, width * 0.3, ['#a5e6fa', '#4fb8e8'], { stroke: '#e8d9a0', strokeWidth: 5 }).at(x, y);
}

/**
 * Objects are `size` wide and high, or only as high as `heights` says where the window's edge or a name tag is
 * near. A tag that would still cover its object keeps to the corner of its box that `tags` gives, and the `flipped`
 * objects turn their heads away from theirs.
 */
const SCENES = [
  {
    title: '快乐农场',
    colour: 'red',
    cover: 'cow rooster',
    objects: 'cow rooster horse cat sheep pig dog duck goat rabbit',
    size: 142,
    tags: { sheep: 'topLeft' },
    background: () => setting('farm', { horizon: 0.3 }).with(pool(712, 432, 170)),
  },
  {
    title: '海底世界',
    colour: 'blue',
    cover: 'dolphin octopus',
    objects: 'dolphin shrimp jellyfish crab starfish shark octopus whale',
    size: 136,
    heights: { crab: 86, starfish: 100, octopus: 108 },
    tags: { shark: 'bottomRight', octopus: 'topRight', whale: 'bottomLeft' },
    flipped: ['octopus'],
    background: () => setting('sea'),
  },
  {
    title: '草原动物',
    colour: 'orange',
    cover: 'lion giraffe',
    objects: 'elephant zebra giraffe hippo lion rhino crocodile monkey camel leopard flamingo',
    size: 104,
    heights: { hippo: 64 },
    tags: { hippo: 'topLeft', monkey: 'topRight' },
    flipped: ['giraffe', 'hippo'],
    background: () => setting('savanna', { horizon: 0.36 }).with(pool(630, 436, 280)),
  },
  {
    title: '美丽花园',
    colour: 'pink',
    cover: 'snail sunflower',
    objects: 'caterpillar sunflower ladybug mushroom butterfly snail bee bird frog tulip ant',
    size: 104,
    heights: { caterpillar: 60, snail: 84, bee: 96 },
    tags: { snail: 'topRight', butterfly: 'topRight' },
    background: () => setting('garden', { horizon: 0.42 }).with(pool(650, 344, 150)),
  },
  {
    title: '热闹马路',
    colour: 'teal',
    cover: 'fire-truck taxi',
    objects: 'ambulance bicycle motorcycle fire-truck police-car bus taxi',
    size: 122,
    heights: { motorcycle: 108, 'fire-truck': 84 },
    tags: { 'fire-truck': 'topRight', bus: 'topLeft', taxi: 'topLeft' },
    background: () => setting('town', { horizon: 0.44 }),
  },
  {
    title: '水果野餐',
    colour: 'green',
    cover: 'watermelon pineapple',
    objects: 'strawberry lemon peach watermelon apple blueberry pineapple pear grapes banana mango orange',
    size: 114,
    heights: { blueberry: 48 },
    tags: { watermelon: 'topLeft', apple: 'bottomLeft', pineapple: 'topRight', grapes: 'bottomRight' },
    background: () => setting('meadow', { horizon: 0.24 }).with(picnicBlanket()),
    // The game plays the object's clip for these name tags.
    silentTags: true,
  },
];

function nameTag({ chinese, pinyin }, colour, corner) {
  const reading = lettering(pinyin, { size: 13, colour: '#b8430c', fullLine: true }).within(80, 17);
  const name = lettering(chinese, { size: 23 }).within(78, 24);
  const label = column([reading, name], { gap: 0 });
  const width = Math.max(56, label.width + 16);
  const tag = panel(width, 50, colour, { radius: 14, border: 2.5 }).with(label.at(width / 2, 22.5));
  if (!corner) return tag;
  const [x, y] = CORNERS[corner];
  return canvas(TAG_BOX.width, TAG_BOX.height, tag.at(x * TAG_BOX.width, y * TAG_BOX.height, [x, y]));
}

/** The list scales a card unevenly, so it is stretched the other way. */
function listCard({ title, colour, background, cover }) {
  const [near, far] = words(cover);
  const figures = [grounded(far.picture(190), 520, 350), grounded(near.picture(250), 320, 450)];
  const view = background().with(figures);
  return card(view, title, colour, { ...LIST_CARD, fill: true }).scale(1 / LIST_SCALE.x, 1 / LIST_SCALE.y);
}

function addScene(assets, scene, id) {
  const objects = words(scene.objects);
  assets.picture(`game403_gamebg${id}.png`, scene.background());
  assets.picture(`game403_gate_listbg_${id}.png`, listCard(scene));
  objects.forEach((entry, i) => {
    const [object, tag] = [1, 2].map((k) => `game403_game${id}_${2 * i + k}`);
    const { chineseVoice, call } = entry;
    const picture = entry.picture(scene.size - 6, (scene.heights?.[entry.id] ?? scene.size) - 6).outline(2);
    assets.picture(`${object}.png`, scene.flipped?.includes(entry.id) ? picture.flip() : picture);
    assets.picture(`${tag}.png`, nameTag(entry, scene.colour, scene.tags[entry.id]));
    assets.sound(`${object}.mp3`, call ? sequence(chineseVoice, pause(0.25), call) : chineseVoice);
    if (!scene.silentTags)
      assets.sound(`${tag}.mp3`, mandarin(entry.chinese, { pinyin: entry.pinyin, pace: 0.7 }));
  });
}
