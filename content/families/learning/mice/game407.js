// A cat guards a great cheese in the kitchen, and drops a ball of wool on the mice that climb it.
import {
  VIEW,
  addResultButtons,
  banner,
  canvas,
  circle,
  confetti,
  ellipse,
  grounded,
  icon,
  labelled,
  lettering,
  lockedGateIcon,
  panel,
  plate,
  radial,
  range,
  rect,
  row,
  scenery,
  star,
  starredGateIcon,
  symbol,
  times,
  titleBanner,
} from '../../../kit/draw.js';
import { effect, mandarin, music, pause, sequence } from '../../../kit/sound/index.js';
import { cat, climbingMouse, cycleOf, walkingMouse } from './animals.js';

const GATE_ICON = { width: 112, height: 104 };

// From the top of the view: the top of the cheese, where the cat walks, its face, and the floor.
const LEDGE_TOP = 122;
const FACE_TOP = 184;
const FLOOR_TOP = 446;

/** Shallow dents in the cheese, as [x, y, width], clear of the holes. */
const DENTS = [
  [70, 222, 26], [240, 204, 18], [400, 232, 22], [560, 208, 16], [735, 214, 28], [180, 290, 16], [340, 292, 30],
  [505, 330, 14], [620, 312, 16], [90, 392, 30], [300, 384, 20], [500, 398, 24], [715, 384, 34], [660, 420, 14],
]; // prettier-ignore

export default function (assets) {
  addGrid(assets);
  addField(assets);
  addAnimals(assets);
  addResults(assets);
}

function cheeseWall() {
  const dent = ([x, y, width]) => ellipse(width, width * 0.85, ['#eeae2a', '#ffd866']).at(x, y);
  const tile = (i) => rect(40, 40, i % 2 ? '#b87a42' : '#a96d38').from(i * 40, FLOOR_TOP);
  return scenery('pattern', { seed: 407, colour: '#8fdcd0' }).with(
    rect(VIEW.width, FLOOR_TOP - FACE_TOP, ['#ffd44f', '#ffbe26']).from(0, FACE_TOP),
    rect(VIEW.width + 20, FACE_TOP - LEDGE_TOP + 4, ['#fff4b8', '#ffe98a'], { stroke: '#e8a41e' }).from(
      -10,
      LEDGE_TOP,
    ),
    times(7, (i) => ellipse(34, 10, '#f7d260').at(50 + i * 118, LEDGE_TOP + 18 + (i % 2) * 26)),
    DENTS.map(dent),
    times(VIEW.width / 40, tile),
    rect(VIEW.width, 5, '#b9740a').from(0, FLOOR_TOP - 2),
    lettering('按住箭头走一走，点别处扔毛线球', { size: 22, outline: 'teal' }).at(420, 24),
  );
}

const hole = () =>
  circle(100, '#e08f12').with(circle(86, radial(['#2b1604', '#68401d'], { y: 0.4, radius: 0.6 })));

/** The game puts a small picture and a white number on its lower half. */
function counterPanel(caption, colour) {
  const face = plate(108, 96, colour, { radius: 18 });
  return face.with(lettering(caption, { size: 26, colour: 'white', weight: 0.03 }).at(54, 24));
}

function addField(assets) {
  assets.picture('game407_gamebg.png', cheeseWall());
  assets.picture('game407_hole.png', hole());
  assets.picture(
    'game407_hole_in.png',
    hole().with(icon('mouse-face', 78).at(50, 48), icon('cheese-wedge', 40).at(66, 82)),
  );
  assets.picture('game407_mouse_below_num_bg.png', counterPanel('还有', 'navy'));
  assets.picture('game407_fail_condition_bg.png', counterPanel('进洞', 'red'));
  assets.picture('game407_move_left.png', labelled(symbol('prev', 44), 62, 104, 'blue'));
  assets.picture('game407_move_right.png', labelled(symbol('next', 44), 62, 104, 'blue'));
  assets.sound('bgmusic_game407.mp3', music('tiptoe', { lead: 'bassoon', style: 'bounce', transpose: -12 }));
}

function addAnimals(assets) {
  const mirrored = (frames) => frames.map((frame) => frame.flip());
  const catGoingLeft = cycleOf(4, (phase) => cat(phase, 1));
  assets.frames(
    'game407_hero_',
    cycleOf(2, (phase) => cat(phase, 0)),
  );
  assets.frames('game407_hero_left_', catGoingLeft);
  assets.frames('game407_hero_right_', mirrored(catGoingLeft));
  assets.picture('game407_buttle.png', icon('yarn', 56));

  const mouseGoingLeft = cycleOf(5, walkingMouse);
  assets.frames('game407_mouse_go_left_', mouseGoingLeft);
  assets.frames('game407_mouse_go_right_', mirrored(mouseGoingLeft));
  assets.frames('game407_mouse_go_up_', cycleOf(5, climbingMouse));
  assets.picture('game407_mouse_go_down_1.png', icon('mouse-face', 76));

  assets.sound('game407_buttle.mp3', effect('whoosh'));
  assets.sound('game407_mouse.mp3', effect('squeak'));
  assets.sound('game407_hole_in.mp3', effect('chomp', { pitch: 5 }));
}

/** The picture's centre is low in the view, and the game's buttons lie 53 pixels below it. */
function resultPicture(heading, colour, ...contents) {
  return canvas(
    480,
    480,
    panel(440, 310, colour, { border: 9 }).from(20, 50),
    banner(heading, colour, { width: 400, height: 88 }).at(240, 58),
    contents,
  );
}

function addResults(assets) {
  for (const stars of range(1, 3)) {
    const earned = times(3, (i) => star(i === 1 ? 108 : 84, i < stars ? 'yellow' : 'grey'));
    const prize = [confetti(400, 130, { count: 16 }).at(240, 170), row(earned, { align: 1 }).at(240, 168)];
    assets.picture(`game407_result_success_level${stars}.png`, resultPicture('奶酪保住啦！', 'red', prize));
  }
  const thief = row([icon('cheese-wedge', 90), icon('mouse', 104).outline(1.5, 'grey')], { align: 1 });
  const retryHint = lettering('再试\n一次', { size: 28 });
  assets.picture(
    'game407_result_fail.png',
    resultPicture('奶酪被偷啦', 'blue', thief.at(240, 172), retryHint.at(350, 292)),
  );
  addResultButtons(assets, 'game407_', 84);
  assets.sound('game407_game_success.mp3', sequence(effect('fanfare'), mandarin('奶酪保住啦！')));
  assets.sound(
    'game407_game_fail.mp3',
    sequence(effect('lose'), pause(0.1), mandarin('没关系，再试一次吧！')),
  );
}

function addGrid(assets) {
  const kitchen = scenery('kitchen', { seed: 4070, veil: 0.3 }).with(
    grounded(icon('cheese-wedge', 64), 236, 462),
    grounded(walkingMouse(0), 580, 460),
  );
  assets.picture('game407_gatebg.png', kitchen.with(titleBanner('小猫守奶酪', 'orange')));
  assets.picture('game407_gate_close.png', lockedGateIcon(GATE_ICON));
  assets.picture('game407_gate_open.png', starredGateIcon(0, GATE_ICON));
  for (const stars of range(1, 3))
    assets.picture(`game407_gate_open_levlel${stars}.png`, starredGateIcon(stars, GATE_ICON));
  assets.sound(
    'bgmusic_game407_gate.mp3',
    music('farmyard', { lead: 'pizzicato', style: 'bounce', tempo: 112 }),
  );
}
