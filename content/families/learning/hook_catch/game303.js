// A bear in a boat fishes for sea creatures with a claw on a rope.
import {
  VIEW,
  ball,
  canvas,
  circle,
  cloud,
  hintStrip,
  icon,
  lettering,
  line,
  path,
  polygon,
  rect,
  row,
  scenery,
  sun,
  times,
  titleBanner,
} from '../../../kit/draw.js';
import { music } from '../../../kit/sound/index.js';
import { word, words } from '../../../words/index.js';
import { INK } from '../../heroes.js';

const CREATURES = words('crab starfish shell octopus shrimp fish lobster jellyfish');
/** From the top of the view. */
const WATER_LINE = 104;
const PEN = { stroke: INK, strokeWidth: 3.5 };

export default function (assets) {
  addGrid(assets);
  assets.picture('game303_gamebg.png', bay());
  assets.picture('game303_dizuo.png', boat());
  assets.picture('game303_gouzi.png', claw());
  CREATURES.forEach((creature, i) => {
    const caption = lettering(`${creature.chinese} +1`, { size: 54, outline: 'orange' });
    assets.picture(`game303_${i + 1}.png`, creature.picture(136).outline(5));
    assets.picture(`game303_add_point${i + 1}.png`, row([creature.picture(64), caption]));
    assets.sound(`game303_${i + 1}.mp3`, creature.chineseVoice);
  });
}

function bay() {
  const sky = rect(VIEW.width, WATER_LINE + 12, ['#8fd6ff', '#e6f8ff']).with(
    sun(64).at(610, 42),
    cloud(100).at(240, 40),
    cloud(70).at(530, 62),
  );
  const surface = `M0 ${WATER_LINE}${'q20 12 40 0'.repeat(VIEW.width / 40)}`;
  return scenery('sea', { seed: 303, horizon: 0.88 }).with(
    sky.clip(path(`${surface}V0H0Z`, 'white')).from(0, 0),
    line(surface, 'white', 4),
  );
}

/** The rope comes from the pulley under the keel, which is the picture's centre. */
function boat() {
  const porthole = (i) => circle(18, '#bfeaff', { stroke: 'white', strokeWidth: 4 }).at(80 + i * 45, 140);
  return canvas(
    250,
    360,
    line('M188 116V22', INK, 5),
    polygon([[190, 22], [238, 42], [190, 62]], 'yellow', PEN), // prettier-ignore
    word('bear').picture(130, 124).on(108, 140),
    path('M6 110H244Q230 166 186 168H64Q20 166 6 110Z', ['#ff9483', 'red'], PEN),
    rect(248, 16, 'white', { radius: 8, ...PEN }).at(125, 113),
    times(3, porthole),
    circle(34, 'yellow', PEN).with(circle(10, INK)).at(125, 178),
  );
}

/** It hangs from the point 35% below its top. */
function claw() {
  const fingers = 'M34 24Q5 26 6 46Q7 58 20 62M34 24Q63 26 62 46Q61 58 48 62';
  return canvas(68, 68, line(fingers, INK, 11), line(fingers, 'yellow', 6), ball(28, 'red').at(34, 20));
}

function addGrid(assets) {
  const deep = scenery('sea', { seed: 3030, props: ['crab', 'spiral-shell'] });
  const bubble = (colour) => ball(124, colour).outline(5);
  assets.picture(
    'game303_gatebg.png',
    deep.with(titleBanner('小熊捞鱼', 'purple'), hintStrip('看准方向点一下，放出小爪子', 416)),
  );
  assets.picture('game303_gate_open.png', bubble('#f2651d'));
  assets.picture('game303_gate_close.png', bubble('grey').with(icon('locked', 60)));
  assets.sound(
    'bgmusic_game303_gate.mp3',
    music('deepBlue', { lead: 'steelDrum', style: 'island', tempo: 112 }),
  );
}
