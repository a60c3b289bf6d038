// The silhouette families: a gallery, and for each word its picture, silhouette, cards and voices.
import { hintStrip, pageDotStrip, scenery, titleBanner } from '../../../kit/draw.js';
import { call, effect, mandarin, music } from '../../../kit/sound/index.js';
import { addLines, chineseCard, englishCard, shadowOf, sticker } from '../dragging.js';
import { FAMILIES, REMARKS } from './families.js';
import { GALLERY_PLACES, PICTURE_PLACE, SETTINGS, SILHOUETTE_PLACES } from './settings.js';

// The silhouettes stand 160 apart, so a picture of this size can lie on one without touching the next.
const PICTURE_SIZE = 120;
const CARD_SIZE = [264, 112];

const BORROWED_CALLS = { teapot: call('kettle'), shower: effect('water'), firecracker: call('fireworks') };

export default function (assets) {
  for (const family of FAMILIES) {
    addScreens(assets, family);
    family.groups.flat().forEach((word, i) => addWord(assets, family, word, i + 1));
  }
}

function addScreens(assets, family) {
  const { number, tune } = family;
  assets.picture(`game${number}_gatebg.png`, galleryBackground(family));
  assets.picture(`game${number}_gamebg.png`, playBackground(family));
  assets.sound(`bgmusic_game${number}_gate.mp3`, music(...tune));
  assets.sound(`game${number}_clickobj.mp3`, effect('pick'));
  addLines(assets, `game${number}_wrong`, ['这不是它的影子。', '再仔细看一看。', '找一找一样的形状。']);
}

function galleryBackground({ number, title, colour }) {
  const { gallery, stands } = SETTINGS[number];
  const { theme, ...options } = gallery;
  return scenery(theme, { seed: number, ...options }).with(
    titleBanner(title, colour),
    stands(GALLERY_PLACES[number]),
    pageDotStrip(216, colour),
  );
}

function playBackground({ number, playTitle, hint, colour }) {
  const { play, holders, mat } = SETTINGS[number];
  const { theme, ...options } = play;
  return scenery(theme, { seed: number + 1, ...options }).with(
    holders(SILHOUETTE_PLACES),
    titleBanner(playTitle, colour),
    hintStrip(hint, 122),
    mat.at(PICTURE_PLACE[0], PICTURE_PLACE[1] + 40),
  );
}

function addWord(assets, { number, hasCalls }, word, id) {
  const name = (what, extension) => `game${number}_${what}_${id}.${extension}`;
  assets.picture(name('obj', 'png'), sticker(word, PICTURE_SIZE));
  assets.picture(name('objbg', 'png'), shadowOf(word, PICTURE_SIZE, { solid: true }));
  assets.picture(name('objcn', 'png'), chineseCard(word.chinese, ...CARD_SIZE));
  assets.picture(name('objen', 'png'), englishCard(word.english, ...CARD_SIZE));
  assets.sound(name('objcn', 'mp3'), word.chineseVoice);
  assets.sound(name('objen', 'mp3'), word.englishVoice);
  if (hasCalls) assets.sound(name('objcall', 'mp3'), callOf(word));
}

function callOf({ id, call: ownCall }) {
  const sound = ownCall ?? BORROWED_CALLS[id];
  if (!sound && !REMARKS[id]) throw new Error(`"${id}" has neither a call nor a remark`);
  return sound ?? mandarin(REMARKS[id]);
}
