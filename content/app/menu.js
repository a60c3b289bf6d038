// The loading screen and the title menu.
import {
  balloon,
  canvas,
  grounded,
  icon,
  labelled,
  lettering,
  line,
  path,
  plate,
  scenery,
  seededRandom,
  sparkle,
  textButton,
  tile,
  times,
} from '../kit/draw.js';

const TITLE = '动动脑筋游乐园';
const TITLE_COLOURS = ['yellow', 'orange', 'green', 'blue', 'purple', 'pink', 'teal'];

export default function (assets) {
  assets.text('loading', '加载中');
  assets.picture('menubg.png', fairground());
  assets.frames('title_', [...TITLE].map(titleLetter));
  assets.picture('btn_start1.png', textButton('开始', 'orange', { width: 320, height: 124, sign: 'play' }));
  assets.picture('comment_showbtn.png', feedbackButton());
  assets.picture('yszc_showbtn1.png', labelled('隐私', 216, 138, 'blue', { size: 76 }));
  assets.picture('yszc_showbtn2.png', labelled('协议', 216, 138, 'teal', { size: 76 }));
}

function titleLetter(letter, i) {
  return tile(letter, TITLE_COLOURS[i], 184).rotate(i % 2 ? 5 : -5);
}

function feedbackButton() {
  const caption = lettering('留言', { size: 68, outline: 'pink' });
  return plate(216, 230, 'pink').with(icon('envelope', 122).at(108, 72), caption.at(108, 162));
}

/** The white texts of the loading screen appear in the middle, so the big top's dark doorway lies there. */
function fairground() {
  const bunch = ['blue', 'yellow', 'pink'].map((colour, i) => {
    const tethered = balloon(colour, null, { width: 34, string: 1.1 });
    return tethered.on(668, 412).turned(20 * (i - 1), 668, 412);
  });
  return scenery('meadow', { seed: 'title', horizon: 0.6 }).with(
    path('M330 335H470Q500 420 590 480H210Q300 420 330 335Z', ['#ffeec2', '#f9d68c']),
    grounded(icon('ferris-wheel', 150), 640, 346),
    grounded(icon('castle', 130), 160, 340),
    grounded(bigTop(), 400, 342),
    bunch,
    grounded(icon('giraffe', 132), 590, 446),
    grounded(icon('teddy-bear', 66), 682, 460),
    grounded(icon('elephant', 116).flip(), 196, 446),
    grounded(icon('rabbit', 58).flip(), 104, 458),
  );
}

function bigTop() {
  const stripe = (i) => (i % 2 ? ['#fffaf0', '#ffe9cf'] : ['#ff7a66', 'red']);
  const [left, step] = [10, 40];
  const wall = times(9, (i) =>
    path(`M${left + 22 + i * 35} 165h35L${left + 5 + (i + 1) * 39} 320h-39Z`, stripe(i)),
  );
  const roof = times(9, (i) => {
    const [from, to] = [left + i * step, left + (i + 1) * step];
    const bow = (x) => `${190 + (x - 190) * 0.35} 110`;
    return path(`M190 36Q${bow(from)} ${from} 152a20 16 0 0 0 ${step} 0Q${bow(to)} 190 36Z`, stripe(i));
  });
  const random = seededRandom('doorway');
  const glints = times(8, (i) =>
    sparkle(random.between(7, 13), '#ffe58a').at(
      190 + (i % 2 ? 1 : -1) * random.between(40, 74),
      222 + i * 4.5,
    ),
  );
  const curtain = canvas(
    60,
    154,
    path('M12 30Q14 0 52 0Q38 64 16 96Q24 126 22 154H0Z', ['#ffe580', 'yellow']),
  );
  const doorway = 'M84 320L96 200Q98 168 130 166H250Q282 168 284 200L296 320Z';
  return canvas(
    380,
    322,
    wall,
    path(doorway, ['#2b2170', '#6242b5'], { stroke: 'yellow', strokeWidth: 5 }),
    glints,
    ['panda', 'tiger-face', 'monkey-face'].map((name, i) => icon(name, 50).on(134 + i * 56, 314)),
    [curtain.from(84, 166), curtain.flip().at(296, 166, [1, 0])],
    line('M190 40V4', 'brown', 4),
    path('M192 3Q212 2 232 14Q212 24 192 25Z', 'yellow'),
    roof,
  );
}
