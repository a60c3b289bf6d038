// The word-card browsers.
import { words } from '../../words/index.js';
import { addBrowser } from './browser.js';
import { TOPICS } from './topics.js';

export default function (assets) {
  // This throws if a word is in two topics.
  words(
    Object.values(TOPICS)
      .map((topic) => topic.cards)
      .join(' '),
  );
  for (const [family, topic] of Object.entries(TOPICS)) addBrowser(assets, Number(family), topic);
}
