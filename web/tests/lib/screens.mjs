// Where the game's screens and buttons are, by node path, and answering
// whatever dialog is open as a player would (its first choice).
export const AGREE = 'canvas/uiLoading/ysxy/roleback/btnAgree';
export const PRIVACY = 'canvas/uiLoading/ysxy';
export const MAIN = 'canvas/uiMain';
export const EVENT = 'canvas/uiWorkJiLieTip';
export const RESULT = 'canvas/uiWorkResultTip';
export const FAMILY_NAME = 'canvas/uiMain/top/familyName';
export const DATE = 'canvas/uiMain/top/txtDate';
// The event dialog lays its options out in one of three lists, the result dialog in one of four panels.
export const OPTIONS = [1, 2, 3].map((i) => `${EVENT}/roleback/uiPanel${i}/uiscrollBtnCenter${i}/option1`);
export const CONFIRMS = [1, 2, 3, 4].map((i) => `${RESULT}/roleback/uiPanel${i}/btnSure${i}`);

export async function firstShown(game, paths) {
  for (const p of paths) if (await game.shown(p)) return p;
  return null;
}

// Taps the first option of an open event, or the confirm of an open result;
// returns what it tapped, or null when neither is open.
export async function answerOpenDialog(game) {
  const button = (await firstShown(game, OPTIONS)) || (await firstShown(game, CONFIRMS));
  if (button) await game.tap(button);
  return button;
}
