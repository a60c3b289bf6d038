// The water that the fish swim in. It holds no creature, which a child would try to eat or to flee from.
import {
  coral,
  curve,
  fade,
  icon,
  line,
  path,
  polygon,
  rect,
  rock,
  seaweed,
  seededRandom,
  soapBubble,
  times,
} from '../../../kit/draw.js';

const WIDTH = 2000;
const HEIGHT = 1000;

/** Points across the sea that lie in turn above and below `y`. */
function swell(random, y, rise, count) {
  return times(count + 1, (i) => [(i * WIDTH) / count, y + (i % 2 ? rise : -rise) * random.between(0.4, 1)]);
}

const bank = (crest, fill) => path(`${curve(crest)}V${HEIGHT}H0Z`, fill);

function sunbeam(random, x) {
  const width = random.between(50, 110);
  const corners = [[x, 0], [x + width, 0], [x + 2 * width + 220, 760], [x + 220, 760]]; // prettier-ignore
  return polygon(corners, fade('white', 0.2));
}

/** A far reef in one colour, with what grows on it. */
function reef(random, y, colour) {
  const crest = swell(random, y, 44, 9);
  const growths = crest.map(([x, top]) => [
    seaweed(random.between(130, 230))
      .silhouette(colour)
      .on(x - 22, top + 30),
    coral(random.between(70, 100))
      .silhouette(colour)
      .on(x + 44, top + 24),
  ]);
  return [growths, bank(crest, colour)];
}

function seaBed(random) {
  const growths = [
    seaweed(190),
    coral(110),
    rock(110, '#8a93c4'),
    seaweed(130, '#5fd06a'),
    coral(86, '#ffb347'),
    coral(96, '#c78bf5'),
  ];
  const finds = ['spiral-shell', 'anchor', 'oyster', 'amphora', 'gem-stone'];
  return [
    bank(swell(random, 915, 14, 7), ['#fbe5a8', '#e6bb72']),
    times(22, (i) => random.pick(growths).on(45 + i * 91, random.between(940, 975))),
    finds.map((name, i) => icon(name, 56).on(180 + i * 410, 992)),
  ];
}

export function sea() {
  const random = seededRandom(103);
  // Bubbles all through the open water show the child that the view is moving.
  const bubbles = times(110, () =>
    soapBubble(random.between(8, 20)).opacity(0.5).at(random.between(0, WIDTH), random.between(60, 880)),
  );
  return rect(WIDTH, HEIGHT, ['#7fe3f2', '#35b6e6', '#2a9be0', '#1f7fd0'])
    .with(
      [30, 66].map((y) => line(curve(swell(random, y, 12, 20)), 'white', 7, { opacity: 0.25 })),
      times(8, (i) => sunbeam(random, i * 260 - 120)),
      reef(random, 660, '#1f86d2'),
      reef(random, 810, '#1868b8'),
      seaBed(random),
      bubbles,
    )
    .rounded(0);
}
