// What a user does with the page's controls, in the tests' words.

// A slider by keyboard: a click on its label gives it the focus, then Home
// and Right.
export async function setLevel(page, slider, level) {
  await page.click(`label[for="${slider}"]`);
  await page.press('Home');
  for (let i = 0; i < level; ++i) await page.press('ArrowRight');
}

export async function typeInto(page, edit, text) {
  await page.click(`#${edit} input`);
  await page.selectAll();
  await page.type(text);
}

export async function setChecked(page, box, checked) {
  if ((await page.evaluate(`document.querySelector('#${box} input').checked`)) !== checked) await page.click(`#${box}`);
}

export async function choose(page, caption) {
  const index = await page.evaluate(`[...document.querySelectorAll('#DiagrammRadioGroup label')].findIndex((l) => l.textContent === ${JSON.stringify(caption)})`);
  await page.click(`#DiagrammRadioGroup label:nth-child(${index + 1})`);
}

export const neuStart = (page) => page.click('#StartButton');

// Given start values, levels, the rectangle switch and the quantity, then
// NeuStart: a run that spielfeld-daten can compute again.
export async function startRun(page, { start, gravity, friction, zone = false, quantity }) {
  await setLevel(page, 'GravitationTrackBar', gravity);
  await setLevel(page, 'ReibungTrackBar', friction);
  await setChecked(page, 'ReibungsrechteckCheckBox', zone);
  await choose(page, quantity);
  if (start) {
    await setChecked(page, 'VorgabeCheckBox', true);
    const edits = ['XposSpinEdit', 'YposSpinEdit', 'VxSpinEdit', 'VySpinEdit'];
    for (let i = 0; i < 4; ++i) await typeInto(page, edits[i], String(start[i]));
  }
  await neuStart(page);
}

export async function openMenu(page, picture) {
  await page.click(`#${picture}`, { button: 'right' });
}

export async function menuItem(page, text) {
  await page.click(`.menu button:nth-child(${await page.evaluate(
    `[...document.querySelectorAll('.menu button')].findIndex((b) => b.textContent === ${JSON.stringify(text)}) + 1`)})`);
}

export async function saveCsv(page, layout, picture = 'SpielfeldImage') {
  return page.download(async () => {
    await openMenu(page, picture);
    await menuItem(page, layout.menu.saveMeasurements);
  });
}
