// The sky of the outdoor themes, by the time of day.
import { cloud, moon, sun } from './things.js';

/** `light` is the colour in which the land is seen. */
export const TIMES = {
  day: { sky: ['#4db8ff', '#9adcff', '#e4f8ff'], cloud: ['white', 'white', '#d9eeff'] },
  morning: {
    sky: ['#7ccbf2', '#cdeef0', '#fff2c4'],
    cloud: ['white', '#fffaf0', '#ffe6cf'],
    light: '#fffbea',
  },
  sunset: {
    sky: ['#8d7be0', '#ff9fae', '#ffdf8e'],
    cloud: ['#ffe9e0', '#ffd0c4', '#ffb3b0'],
    light: '#ffe2d0',
  },
  night: { sky: ['#141c55', '#2c3a8c', '#6468bd'], cloud: ['#6670bd', '#4a55a3'], light: '#8499e6' },
};

export function sky(sheet, time) {
  const { between, int } = sheet.random;
  const colours = TIMES[time].cloud;
  const puff = (low, high) => cloud(between(low, high), { shape: int(0, 1), colours });
  return [
    sheet.band(0, sheet.height, TIMES[time].sky.at(-1)),
    sheet.band(0, sheet.horizon, TIMES[time].sky),
    lightOf(sheet, time),
    sheet.strew(250, sheet.horizon * 0.4, sheet.horizon * 0.66, () => puff(55, 90).opacity(0.6)),
    sheet.strew(280, 36, sheet.horizon * 0.4, () => puff(100, 165).opacity(time === 'night' ? 0.45 : 0.95)),
  ];
}

function lightOf(sheet, time) {
  const x = sheet.side(sheet.random.between(130, 240));
  if (time === 'night') return [sheet.stars(sheet.horizon), moon(170).at(x, 84)];
  if (time === 'sunset') return sun(290, '#ffd45e').at(x, sheet.horizon - 72);
  return sun(150).at(x, time === 'morning' ? sheet.horizon * 0.42 : 66);
}
