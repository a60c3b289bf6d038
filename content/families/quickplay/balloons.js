// What the number games and the balloon challenges share: balloons, their burst, and the end of a challenge.
import {
  BRIGHT,
  banner,
  canvas,
  circle,
  cloud,
  confetti,
  cycle,
  darken,
  ellipse,
  icon,
  lighten,
  line,
  path,
  polar,
  polygon,
  radial,
  rays,
  star,
  starPoints,
  textButton,
  times,
} from '../../kit/draw.js';

/** Far apart in hue or lightness, and all light enough to carry dark numerals. */
export const BALLOON = {
  red: { name: '红色', paint: '#fb4040' },
  orange: { name: '橙色', paint: '#ff9416' },
  yellow: { name: '黄色', paint: '#ffe524' },
  green: { name: '绿色', paint: '#43cc45' },
  blue: { name: '蓝色', paint: '#38a0ff' },
  purple: { name: '紫色', paint: '#aa6cf5' },
  pink: { name: '粉色', paint: '#ffa8d6' },
};

const READY_PROMPT = '准备好了吗？点一下就开始！';

/** Plump and with a short string, so that a number at the picture's centre lies on the balloon. */
export function partyBalloon({ paint }, height) {
  const skin = radial([lighten(paint, 0.4), paint, paint], { x: 0.36, y: 0.3, radius: 0.72 });
  const pen = { stroke: darken(paint, 0.32), strokeWidth: 2.5 };
  return canvas(
    126,
    148,
    line('M63 138q-7 4 -1 7t9 1', pen.stroke, 2),
    path('M63 127L55 139Q63 142 71 139Z', paint, pen),
    path('M63 2C100 2 124 30 124 62C124 98 90 130 63 130C36 130 2 98 2 62C2 30 26 2 63 2Z', skin, pen),
    line('M110 78Q100 106 74 118', 'white', 4, { opacity: 0.3 }),
    ellipse(15, 32, 'white', { opacity: 0.75 }).rotate(38).at(30, 30),
    circle(7, 'white', { opacity: 0.7 }).at(19, 54),
  ).fit(height);
}

/** A flash, and scraps of colour that fly apart and sink. */
function popFrames(size) {
  return times(6, (frame) => {
    const t = frame / 5;
    const scrap = (i) => {
      const [x, y] = polar(100, 100, 30 + (i % 2 ? 52 : 36) * Math.sqrt(t), i * 25.7);
      const colour = cycle(BRIGHT, i);
      const shape = i % 2 ? star(24, colour) : ellipse(18, 9, colour);
      return shape
        .scale(1 - 0.35 * t)
        .rotate(i * 50 + t * 160)
        .at(x, y + 10 * t * t);
    };
    const flash = (radius, fill) => polygon(starPoints(100, 100, radius, radius * 0.55, 9), fill);
    return canvas(
      200,
      200,
      frame < 2 && [flash(58 + 90 * t, '#ffe45e'), flash(36 + 90 * t, 'white')],
      frame > 0 && circle(90 + 100 * t, null, { stroke: 'white', strokeWidth: 10 - 8 * t, opacity: 1 - t }),
      times(14, scrap),
    )
      .opacity(1 - 0.6 * t ** 3)
      .fit(size);
  });
}

// The challenges lay the result over their scores, words and sums, which reach up to about two fifths of its
// height from the bottom and must still show through, dimmed by the backdrop alone: all that is drawn lies above
// RESULT_INK_BOTTOM, and the rest of the picture is transparent.
const RESULT = { width: 720, height: 360 };
const RESULT_INK_BOTTOM = 208;

function resultRibbon(heading, colour) {
  return banner(heading, colour, { width: 560, height: 96 }).on(RESULT.width / 2, RESULT_INK_BOTTOM - 2);
}

function winPicture(heading) {
  const bunch = canvas(
    124,
    150,
    line('M38 72L84 150M84 86L92 150', 'white', 2),
    partyBalloon(BALLOON.yellow, 76).rotate(-14).at(36, 42),
    partyBalloon(BALLOON.blue, 76).at(84, 54),
  );
  return canvas(
    RESULT.width,
    RESULT.height,
    rays(200).at(360, 100),
    confetti(720, 120, { count: 30, size: 18, seed: heading }).from(0, 0),
    bunch.at(150, 78),
    bunch.flip().at(570, 78),
    icon('trophy', 124).on(360, 126),
    resultRibbon(heading, 'red'),
  );
}

function failPicture(heading) {
  return canvas(
    RESULT.width,
    RESULT.height,
    cloud(200).on(240, 128),
    cloud(200, { shape: 1 }).on(480, 128),
    line('M512 86Q502 112 420 96', 'white', 3),
    partyBalloon(BALLOON.pink, 84).rotate(12).at(520, 46),
    icon('teddy-bear', 124).on(360, 128),
    resultRibbon(heading, 'blue'),
  );
}

/** `colours` are those of pictures 1 to 7. */
export function addBalloons(assets, family, colours, height) {
  assets.frames(
    `game${family}_ballon`,
    colours.map((colour) => partyBalloon(colour, height)),
  );
  assets.frames(`game${family}_death`, popFrames(150));
}

export function addChallengeFrame(assets, family, { won, failed }) {
  assets.text(`game${family}_areYouReady`, READY_PROMPT);
  assets.picture(`game${family}_gamewin.png`, winPicture(won));
  assets.picture(`game${family}_gamefail.png`, failPicture(failed));
  // Any taller, and a finger still drumming on the last challenge's balloon would land on it.
  const playAgain = textButton('再玩一次', 'green', { width: 310, height: 92, sign: 'retry' });
  assets.picture(`game${family}_playagain.png`, playAgain);
}

/** The words of the voice that explains the sums to be judged. */
export function trueOrFalseRule(trueColour, falseColour, duration) {
  return `算式对了就点${trueColour}气球，错了就点${falseColour}气球。答对加分，答错扣分，${duration}后得到10分就赢！`;
}

/** For backgrounds: a cloud in the top left corner, on which the clock appears. */
export function clockCloud() {
  return cloud(170).at(72, 42);
}
