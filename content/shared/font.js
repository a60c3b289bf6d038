import fs from 'node:fs';
import { FONT_FILE } from '../kit/draw/font.js';

export default function (assets) {
  assets.file('fonts/huawenyuanti.ttf', fs.readFileSync(FONT_FILE));
}
