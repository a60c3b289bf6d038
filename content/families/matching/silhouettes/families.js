// The five silhouette families. Any four words of a group can be offered together, so no two of a group may
// have the same outline: one round fruit, one saloon car, one guitar-shaped instrument.
import { words } from '../../../words/index.js';

export const FAMILIES = [
  {
    number: 411,
    title: '动物叫声',
    playTitle: '谁在叫？',
    hint: '把小动物拖到它的影子上，听它叫一叫',
    colour: 'orange',
    tune: ['farmyard', { lead: 'harmonica' }],
    hasCalls: true,
    groups: [
      words(`
        cat dog pig cow horse donkey sheep goat
        rooster duck dove turkey bird owl penguin eagle
        lion tiger elephant zebra monkey gorilla bear fox
        deer camel squirrel mouse bat frog crocodile dinosaur
        whale dolphin squid goose scorpion bee cricket mosquito`),
    ],
  },
  {
    number: 515,
    title: '动物找影子',
    playTitle: '动物的影子',
    hint: '把小动物拖到它的影子上',
    colour: 'teal',
    tune: ['littleLamb', { lead: 'ocarina' }],
    groups: [
      words(`
        rabbit giraffe panda turtle kangaroo hedgehog rhino alpaca
        raccoon lizard skunk dragon leopard flamingo swan parrot
        fish shark octopus crab lobster shrimp jellyfish starfish
        butterfly snail ant ladybug dragonfly caterpillar spider worm`),
    ],
  },
  {
    number: 551,
    title: '美味的食物',
    playTitle: '盘子里的影子',
    hint: '把食物拖到盘子里它的影子上',
    colour: 'pink',
    tune: ['picnic', { lead: 'marimba' }],
    groups: [
      words(`
        apple banana pear grapes watermelon cherry pineapple
        carrot corn chili broccoli mushroom eggplant garlic
        noodles popcorn coffee radish juice drumstick pizza
        cake candy lollipop ice-cream doughnut fries cheese`),
    ],
  },
  {
    number: 552,
    title: '衣服和玩具',
    playTitle: '收拾小柜子',
    hint: '把它放进柜子里，放到它的影子上',
    colour: 'purple',
    tune: ['twinkle', { lead: 'musicBox' }],
    groups: [
      words('t-shirt dress pants socks shoe boot cap scarf gloves glasses'),
      words('teddy-bear robot blocks balloon kite puzzle spinning-top pinwheel water-gun slide'),
    ],
  },
  {
    number: 570,
    title: '听听是什么',
    playTitle: '听一听，找一找',
    hint: '把它拖到影子上，听听它的声音',
    colour: 'blue',
    tune: ['toyTrain', { lead: 'accordion' }],
    hasCalls: true,
    groups: [
      words(`
        car fire-truck race-car tractor bicycle motorcycle scooter train
        airplane helicopter rocket ship sailboat submarine canoe cable-car
        piano guitar harp accordion trombone trumpet saxophone xylophone
        drum hand-drum maracas gong bell microphone headphones firecracker
        alarm-clock telephone fountain toilet scissors hammer saw teapot
        rain lightning tornado wave shower broom bathtub umbrella`),
    ],
  },
];

/** What is said in place of a call, of the things that have none. */
export const REMARKS = {
  squid: '鱿鱼遇到危险，会喷出墨汁。',
  crocodile: '鳄鱼嘴巴大，牙齿尖又尖。',
  scorpion: '蝎子尾巴有毒刺，千万别去摸。',
  dinosaur: '恐龙生活在很久很久以前。',
  eagle: '老鹰张开翅膀，飞得很高。',
  dove: '鸽子咕咕咕，会帮人送信。',
  tractor: '拖拉机突突突，下田去干活。',
  motorcycle: '骑摩托车，要戴好头盔。',
  scooter: '脚一蹬，滑板车就往前跑。',
  rocket: '三，二，一，火箭飞上天！',
  sailboat: '风儿吹，帆船向前开。',
  canoe: '独木舟，划呀划。',
  'cable-car': '坐上缆车，去山顶看风景。',
  microphone: '拿起话筒，唱一首歌。',
  headphones: '戴上耳机，听音乐。',
  fountain: '喷泉哗啦啦，开出大水花。',
  broom: '扫帚沙沙沙，地上真干净。',
  bathtub: '坐进浴缸，洗个热水澡。',
  umbrella: '下雨了，快撑开雨伞。',
};
