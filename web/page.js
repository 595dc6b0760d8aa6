'use strict';
// Spielfeld in the browser. The window is built from the core's tables
// (places, captions, ranges, accessible names, tab order, look, keys); the
// controls report each change to the core's session, whose handlers,
// pace, menu picture and text rules the events call. The script moves
// values between the page and the session and holds no rule of the program.

(async () => {
  const payload = await spielfeldPayload;
  const core = await createSpielfeldCore({ wasmBinary: payload.wasm });
  // The language: the address's ?lang=de or ?lang=en, else the browser's.
  const params = new URLSearchParams(location.search);
  core.ccall('sf_choose_language', 'number', ['string', 'string'],
    [params.get('lang') ?? '', (navigator.languages ?? [navigator.language]).join(',')]);
  const L = JSON.parse(core.UTF8ToString(core._sf_layout()));
  document.documentElement.lang = L.language;
  // A text of the core's with its "{}" filled in, in order.
  const fill = (text, ...values) => values.reduce((t, v) => t.replace('{}', () => v), text);
  const form = document.getElementById('SpielfeldForm');
  const FIELD = 0;
  const DIAGRAM = 1;

  const numbers = Object.fromEntries(L.numbers.map((n) => [n.name, n]));
  const accessible = Object.fromEntries(L.accessible.map((a) => [a.name, a]));
  const labelOf = Object.fromEntries(L.labels.map((l) => [l.control, l.label]));
  const elements = {}; // control name -> the element placed for it
  const focusTargets = {}; // control name -> the element that takes the focus

  // ---- the spin edits' text rules, in the core, on UTF-16 code units ----

  function putText(text) {
    const at = core._sf_text(text.length) >> 1;
    const heap = core.HEAPU16;
    for (let i = 0; i < text.length; ++i) heap[at + i] = text.charCodeAt(i);
  }
  function takeText(length) {
    const at = core._sf_text_data() >> 1;
    const units = core.HEAPU16.subarray(at, at + length);
    let text = '';
    for (let i = 0; i < units.length; i += 4096) text += String.fromCharCode.apply(null, units.subarray(i, i + 4096));
    return text;
  }
  const spinRules = {
    takes(text) {
      putText(text);
      return core._sf_spin_takes_text() !== 0;
    },
    refusedHint: core.UTF8ToString(core._sf_spin_refused_hint()),
    value(text, min) {
      putText(text);
      return core._sf_spin_value(min);
    },
    afterFocusLoss(text, min, max) {
      putText(text);
      return takeText(core._sf_spin_after_focus_loss(min, max));
    },
    afterStep(text, steps, min, max) {
      putText(text);
      return takeText(core._sf_spin_after_step(steps, min, max));
    },
    canStep(text, steps, min, max) {
      putText(text);
      return core._sf_spin_can_step(steps, min, max) !== 0;
    },
  };

  // A hidden element of its own above the window: the menu, the tooltip.
  function popup(className, role) {
    const element = document.createElement('div');
    element.className = className;
    element.setAttribute('role', role);
    element.hidden = true;
    document.body.append(element);
    return element;
  }

  // An element's box in the view's CSS pixels. Inside a CSS zoom WebKit
  // gives it in the element's own pixels, unzoomed: there it is scaled by
  // the zooms the element lies in.
  const boxesZoomed = (() => {
    const probe = document.createElement('div');
    probe.style.cssText = 'position: absolute; zoom: 2; width: 10px';
    document.body.append(probe);
    const zoomed = probe.getBoundingClientRect().width === 20;
    probe.remove();
    return zoomed;
  })();
  function viewBox(element) {
    const box = element.getBoundingClientRect();
    if (boxesZoomed) return box;
    let zoom = 1;
    for (let e = element; e; e = e.parentElement) zoom *= Number(getComputedStyle(e).zoom);
    return new DOMRect(box.x * zoom, box.y * zoom, box.width * zoom, box.height * zoom);
  }

  // ---- tooltips: the numbers behind the pictures and the sliders ----

  // As the desktop's: shown once the pointer rests on a target for a
  // moment, then following it; gone when it leaves, on a click, a key or
  // the wheel. The texts are the core's.
  const tips = (() => {
    const WAKE_UP_MS = 700;
    const element = popup('tooltip', 'tooltip');
    let timer = null;
    let at = null; // the pointer's last place over a target, and the target's text there

    // At `below`, or ending at `above` where the window ends first.
    function showText(text, left, below, above) {
      element.hidden = !text;
      if (!text) return;
      element.textContent = text;
      element.style.left = Math.max(0, Math.min(left, window.innerWidth - element.offsetWidth)) + 'px';
      element.style.top = (below + element.offsetHeight <= window.innerHeight ? below : Math.max(0, above - element.offsetHeight)) + 'px';
    }
    function show() {
      timer = null;
      if (at) showText(at.textAt(at.x, at.y), at.x + 2, at.y + 16, at.y - 4);
      else element.hidden = true;
    }
    // A hint under an element, until the next key, click or wheel.
    function note(target, text) {
      hide();
      const box = viewBox(target);
      showText(text, box.left, box.bottom + 2, box.top - 2);
    }
    function hide() {
      clearTimeout(timer);
      timer = null;
      at = null;
      element.hidden = true;
    }
    function hover(target, textAt) {
      target.addEventListener('pointermove', (event) => {
        if (event.buttons !== 0) return;
        at = { textAt, x: event.clientX, y: event.clientY };
        if (!element.hidden) {
          show();
        } else {
          clearTimeout(timer);
          timer = setTimeout(show, WAKE_UP_MS);
        }
      });
      // A finger leaves as it lifts, which would take a tap's tip away.
      target.addEventListener('pointerleave', (event) => {
        if (event.pointerType !== 'touch') hide();
      });
    }
    // A tap shows the tip at once, where a mouse would rest.
    function showAt(textAt, x, y) {
      clearTimeout(timer);
      at = { textAt, x, y };
      show();
    }
    document.addEventListener('pointerdown', hide, true);
    document.addEventListener('keydown', (event) => {
      if (!['Alt', 'Control', 'Shift', 'Meta', 'CapsLock'].includes(event.key)) hide();
    }, true);
    document.addEventListener('wheel', hide, { capture: true, passive: true });
    return { hover, note, showAt };
  })();

  // ---- building the window ----

  // The numbers of the window's look, for the style.
  for (const [name, pixels] of Object.entries(L.look)) document.documentElement.style.setProperty('--' + name, pixels + 'px');
  document.documentElement.style.setProperty('--touchTarget', L.touchTarget + 'px');
  // From this fit on the window's lines lie a finger's target apart; below
  // it a touch on the controls enlarges them first.
  const SPACED_FIT = 1;
  document.documentElement.style.setProperty('--spacedFit', SPACED_FIT);
  // The most a finger may move and still touch one place.
  const STILL_PIXELS = 10;
  // The controls in a layer zoomed to fit the view; the pictures beneath it
  // outside the zoom, on the device pixels the rule gives them: a zoomed
  // length comes out a fraction of a device pixel off, and the browser
  // would resample the picture.
  const controlsLayer = document.createElement('div');
  controlsLayer.className = 'controls';
  controlsLayer.style.width = L.width + 'px';
  controlsLayer.style.height = L.height + 'px';
  controlsLayer.style.zIndex = L.controls.length;
  form.append(controlsLayer);
  document.title = L.caption;

  // Later controls of the table lie above earlier ones, whatever their
  // order in the document, which is the tab order; the pictures come first
  // and lie beneath the layer of the rest.
  function place(element, control, layer = controlsLayer) {
    element.classList.add('control');
    element.id = control.name;
    element.style.zIndex = L.controls.indexOf(control);
    element.style.left = control.left + 'px';
    element.style.top = control.top + 'px';
    if (control.width >= 0) element.style.width = control.width + 'px';
    if (control.height >= 0) element.style.height = control.height + 'px';
    elements[control.name] = element;
    (control.parent === L.caption || !elements[control.parent] ? layer : elements[control.parent]).append(element);
    return element;
  }

  // The text a screen reader reads after the element's name and value.
  function describeBy(element, name, text) {
    const description = document.createElement('span');
    description.className = 'hidden-text';
    description.id = name + 'Description';
    description.textContent = text;
    form.append(description);
    element.setAttribute('aria-describedby', description.id);
    return description;
  }

  function describe(element, name) {
    const text = accessible[name];
    if (text) element.setAttribute('aria-label', text.accessibleName);
  }

  const views = [];
  function makePicture(control) {
    const canvas = place(document.createElement('canvas'), control, form);
    canvas.setAttribute('role', 'img');
    describe(canvas, control.name);
    const picture = control.name === 'SpielfeldImage' ? FIELD : DIAGRAM;
    const description = describeBy(canvas, control.name, '');
    const describeNow = () => { description.textContent = pictureDescription(picture); };
    views[picture] = { canvas, context: canvas.getContext('2d', { alpha: false }), scale: 0, ratio: 0, describeNow };
    focusTargets[control.name] = canvas;
    canvas.addEventListener('mousedown', () => canvas.focus());
    canvas.addEventListener('focus', () => { lastPicture = picture; });
    canvas.addEventListener('blur', describeNow);
    // On a focused picture Space pauses or resumes, Right steps, and Return
    // or Enter says its numbers now.
    canvas.addEventListener('keydown', (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      if (event.key === 'Enter') {
        event.preventDefault();
        announce(pictureNow(picture));
        return;
      }
      const command = L.picturePaceKeys.find((k) => k.key === event.key)?.command;
      if (command === undefined) return;
      event.preventDefault();
      Apply(command, event.repeat);
    });
    tips.hover(canvas, (x, y) => pictureTextAt(picture, x, y));
    byFinger(canvas, picture);
    canvas.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      if (menu.isOpenOn(picture)) return; // a long press opened it already
      const box = canvas.getBoundingClientRect();
      const fromKeyboard = event.button !== 2 || (event.clientX === 0 && event.clientY === 0);
      menu.open(picture, fromKeyboard ? box.left + 4 : event.clientX, fromKeyboard ? box.top + 4 : event.clientY);
    });
    return canvas;
  }

  function makeLabel(control) {
    const label = place(document.createElement('label'), control);
    label.className += ' label';
    label.textContent = control.caption;
    return label;
  }

  function makeCheckBox(control) {
    const label = place(document.createElement('label'), control);
    label.className += ' checkbox';
    const box = document.createElement('input');
    box.type = 'checkbox';
    label.append(box, control.caption);
    focusTargets[control.name] = box;
    box.addEventListener('change', () => core.ccall('sf_report_switch', 'number', ['string', 'number'], [control.name, box.checked ? 1 : 0]));
    return label;
  }

  function makeButton(control) {
    const button = place(document.createElement('button'), control);
    button.type = 'button';
    button.textContent = control.caption;
    focusTargets[control.name] = button;
    return button;
  }

  function makeGroup(control, className) {
    const group = place(document.createElement('div'), control);
    group.className += ' ' + className;
    group.setAttribute('role', 'group');
    const heading = document.createElement('span');
    heading.className = 'heading';
    heading.textContent = control.caption;
    group.append(heading);
    // A name of its own replaces the caption, whose blanks would be read.
    if (accessible[control.name]) {
      describe(group, control.name);
      heading.setAttribute('aria-hidden', 'true');
    }
    return group;
  }

  function makeSlider(control) {
    const range = numbers[control.name];
    const slider = place(document.createElement('input'), control);
    slider.type = 'range';
    slider.min = range.min;
    slider.max = range.max;
    slider.step = 1;
    slider.value = range.initial;
    const ticks = document.createElement('datalist');
    ticks.id = control.name + 'Ticks';
    for (let level = range.min; level <= range.max; ++level) ticks.append(new Option('', level));
    form.append(ticks);
    slider.setAttribute('list', ticks.id);
    slider.addEventListener('input', () => core.ccall('sf_report_level', 'number', ['string', 'number'], [control.name, Number(slider.value)]));
    focusTargets[control.name] = slider;
    return slider;
  }

  function makeSpinEdit(control) {
    const range = numbers[control.name];
    const box = place(document.createElement('div'), control);
    box.className += ' spin';
    const input = document.createElement('input');
    input.type = 'text';
    input.setAttribute('role', 'spinbutton');
    input.setAttribute('aria-valuemin', range.min);
    input.setAttribute('aria-valuemax', range.max);
    input.autocomplete = 'off';
    input.inputMode = 'numeric';
    input.spellcheck = false;
    const arrows = document.createElement('span');
    arrows.className = 'arrows';
    const up = document.createElement('button');
    const down = document.createElement('button');
    for (const [button, text] of [[up, '▲'], [down, '▼']]) {
      button.type = 'button';
      button.tabIndex = -1;
      button.setAttribute('aria-hidden', 'true');
      button.textContent = text;
      arrows.append(button);
    }
    box.append(input, arrows);
    describe(input, control.name);

    const edit = {
      input,
      Value: () => spinRules.value(input.value, range.min),
      show() {
        putText(input.value);
        core.ccall('sf_report_text', 'number', ['string'], [control.name]);
        up.disabled = !spinRules.canStep(input.value, 1, range.min, range.max);
        down.disabled = !spinRules.canStep(input.value, -1, range.min, range.max);
        input.setAttribute('aria-valuenow', edit.Value());
      },
      step(steps) {
        input.value = spinRules.afterStep(input.value, steps, range.min, range.max);
        input.select();
        edit.show();
      },
      pullIntoRange() {
        const pulled = spinRules.afterFocusLoss(input.value, range.min, range.max);
        if (pulled !== input.value) input.value = pulled;
        edit.show();
      },
    };
    input.value = String(range.initial);
    edit.show();
    input.addEventListener('input', edit.show);
    // Typing or pasting may not leave a text that can no longer become a
    // whole number: the text stays as it was, and the hint says why.
    input.addEventListener('beforeinput', (event) => {
      if (!event.inputType.startsWith('insert')) return;
      const added = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
      if (spinRules.takes(input.value.slice(0, input.selectionStart) + added + input.value.slice(input.selectionEnd))) return;
      event.preventDefault();
      tips.note(input, spinRules.refusedHint);
    });
    input.addEventListener('keydown', (event) => {
      const steps = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10 }[event.key];
      if (steps === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      if (spinRules.canStep(input.value, steps, range.min, range.max)) edit.step(steps);
    });
    input.addEventListener('wheel', (event) => {
      if (event.deltaY === 0) return;
      event.preventDefault();
      input.focus();
      const steps = event.deltaY < 0 ? 1 : -1;
      if (spinRules.canStep(input.value, steps, range.min, range.max)) edit.step(steps);
    }, { passive: false });
    // Only a move to another control ends the input: switching to another
    // window or tab keeps the focus here in effect.
    input.addEventListener('blur', () => {
      if (document.hasFocus()) edit.pullIntoRange();
    });
    for (const [button, steps] of [[up, 1], [down, -1]]) {
      button.addEventListener('mousedown', (event) => {
        event.preventDefault();
        input.focus();
        edit.step(steps);
      });
    }
    focusTargets[control.name] = input;
    return edit;
  }

  function makeRadioGroup(control) {
    const group = makeGroup(control, 'radio-group');
    group.setAttribute('role', 'radiogroup');
    group.setAttribute('aria-label', control.caption);
    const items = document.createElement('div');
    items.className = 'items';
    const radios = L.quantities.map((caption, index) => {
      const label = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = control.name;
      radio.value = index;
      radio.checked = index === L.firstPlotted;
      label.append(radio, caption);
      items.append(label);
      return radio;
    });
    group.append(items);
    focusTargets[control.name] = radios;
    return { radios, ItemIndex: () => radios.findIndex((r) => r.checked) };
  }

  const controls = {};
  for (const control of L.controls) {
    const name = control.name;
    if (name.endsWith('Image')) controls[name] = makePicture(control);
    else if (name.startsWith('Panel')) {
      controls[name] = place(document.createElement('div'), control);
      controls[name].className += ' panel';
      controls[name].setAttribute('role', 'group');
      describe(controls[name], name);
    } else if (name.endsWith('CheckBox')) controls[name] = makeCheckBox(control);
    else if (name.endsWith('Button')) controls[name] = makeButton(control);
    else if (name.startsWith('GroupBox')) controls[name] = makeGroup(control, 'group');
    else if (name.endsWith('SpinEdit')) controls[name] = makeSpinEdit(control);
    else if (name.startsWith('Label')) controls[name] = makeLabel(control);
    else if (name.endsWith('TrackBar')) controls[name] = makeSlider(control);
    else if (name.endsWith('RadioGroup')) controls[name] = makeRadioGroup(control);
  }
  // A label names the slider it belongs to; the spin edits carry names of
  // their own, since "X:" and "Y:" alone do not tell them apart.
  for (const [name, labelName] of Object.entries(labelOf)) {
    const target = focusTargets[name];
    if (!target.id) target.id = name + 'Input';
    if (!accessible[name]) target.setAttribute('aria-labelledby', labelName);
    elements[labelName].htmlFor = target.id;
  }
  // The desktop's tab order as the document's order, so that Tab goes on
  // from wherever the focus is: each control in turn, with the boxes that
  // hold it, to the end of its parent.
  for (const name of L.tabOrder) {
    for (const target of [].concat(focusTargets[name])) target.tabIndex = 0;
    for (let element = elements[name]; element !== form && element !== controlsLayer; element = element.parentNode) {
      element.parentNode.append(element);
    }
  }

  const GravitationTrackBar = controls.GravitationTrackBar;
  const ReibungTrackBar = controls.ReibungTrackBar;
  const StartButton = controls.StartButton;
  const DiagrammRadioGroup = controls.DiagrammRadioGroup;

  // A lesson link in the address: its run, paused at its tick, and the
  // controls as the core has them then. A wrong link changes nothing and
  // says why.
  const lessonLink = (() => {
    if (!core.ccall('sf_link_asked', 'number', ['string'], [location.search])) return { opened: false, refusal: '' };
    const refusal = core.UTF8ToString(core.ccall('sf_open_link', 'number', ['string'], [location.search]));
    if (refusal) return { opened: false, refusal };
    for (const [name, value] of Object.entries(JSON.parse(core.UTF8ToString(core._sf_settings())))) {
      if (name.endsWith('TrackBar')) controls[name].value = value;
      else if (name.endsWith('CheckBox')) focusTargets[name].checked = value;
      else if (name.endsWith('RadioGroup')) controls[name].radios.forEach((radio, index) => { radio.checked = index === value; });
      else if (name.endsWith('SpinEdit')) {
        controls[name].input.value = value;
        controls[name].show();
      }
    }
    return { opened: true, refusal: '' };
  })();

  // Each slider's level and what it does in a tick, as its tooltip and its
  // description, and as news at every move: a screen reader reads no
  // changed description.
  for (const [slider, levelText] of [[GravitationTrackBar, core._sf_gravity_level_text],
    [ReibungTrackBar, core._sf_friction_level_text]]) {
    const text = () => core.UTF8ToString(levelText(Number(slider.value)));
    const description = describeBy(slider, slider.id, text());
    slider.addEventListener('input', () => {
      description.textContent = text();
      announce(text());
    });
    tips.hover(slider, text);
  }

  // The core's text for the pointer's place in the window.
  function pictureTextAt(picture, x, y) {
    const box = form.getBoundingClientRect();
    return core.UTF8ToString(core._sf_picture_text(picture, deviceScale(), (x - box.left) / fit, (y - box.top) / fit));
  }

  // A finger on a picture: held still for a moment it opens the picture's
  // menu (no browser fires contextmenu for it everywhere), lifted at once
  // it shows the numbers a mouse shows on hover.
  function byFinger(canvas, picture) {
    const LONG_PRESS_MS = 500;
    let press = null;
    let held = false; // the menu opened by this touch
    const cancel = () => {
      if (press) clearTimeout(press.timer);
      press = null;
    };
    canvas.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'mouse') return;
      cancel();
      lastPicture = picture;
      const at = { id: event.pointerId, x: event.clientX, y: event.clientY };
      held = false;
      at.timer = setTimeout(() => {
        press = null;
        held = true;
        menu.open(picture, at.x, at.y);
      }, LONG_PRESS_MS);
      press = at;
    });
    canvas.addEventListener('pointermove', (event) => {
      if (press?.id === event.pointerId && Math.hypot(event.clientX - press.x, event.clientY - press.y) > STILL_PIXELS) cancel();
    });
    canvas.addEventListener('pointerup', (event) => {
      if (press?.id !== event.pointerId) return;
      cancel();
      tips.showAt((x, y) => pictureTextAt(picture, x, y), event.clientX, event.clientY);
    });
    canvas.addEventListener('pointercancel', cancel);
    // The lift of a long press is no click on the menu now under the finger.
    canvas.addEventListener('touchend', (event) => {
      if (held) event.preventDefault();
      held = false;
    }, { passive: false });
  }

  // What a screen reader is told of a picture: its description, and its
  // numbers now.
  function pictureDescription(picture) {
    return core.UTF8ToString(picture === FIELD ? core._sf_field_description()
      : core._sf_diagram_description());
  }
  // The pictures' descriptions give the numbers of the moment. A screen
  // reader reads them as the focus arrives, and speaks a change of the
  // focused one, also one that reaches it just after the focus; so they are
  // written anew while the picture has no focus, and stay as read while it
  // has: at once for what the user does, and once a second while the run
  // goes on, faster than anyone could listen.
  function describePictures() {
    for (const view of views) if (document.activeElement !== view.canvas) view.describeNow();
  }
  function pictureNow(picture) {
    return core.UTF8ToString(picture === FIELD ? core._sf_field_now_text()
      : core._sf_diagram_now_text());
  }

  // ---- the pictures: device pixels by the desktop's rule, nearest neighbour ----

  // Whole picture again when the scale changed (zoom, another screen, the
  // window fitted anew); placed anew also when the ratio changed alone (a
  // zoom of a window that fills the view keeps its scale).
  function paint(picture, whole) {
    const view = views[picture];
    const scale = deviceScale();
    const ratio = screenRatio();
    if (scale !== view.scale || ratio !== view.ratio) {
      // The canvas covers exactly the device pixels that the rule gives the
      // picture, so that the browser puts its pixels on the screen 1:1.
      view.scale = scale;
      view.ratio = ratio;
      const style = view.canvas.style;
      const width = core._sf_device_width(picture, scale);
      const height = core._sf_device_height(picture, scale);
      style.left = core._sf_device_left(picture, scale) / ratio + 'px';
      style.top = core._sf_device_top(picture, scale) / ratio + 'px';
      style.width = width / ratio + 'px';
      style.height = height / ratio + 'px';
      view.canvas.width = width;
      view.canvas.height = height;
      whole = true;
    }
    const count = core._sf_render(picture, scale, whole ? 1 : 0);
    if (count === 0) return;
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, core._sf_area_pixels(), count * 4);
    const image = new ImageData(pixels, core._sf_area_width(), core._sf_area_height());
    view.context.putImageData(image, core._sf_area_left(picture, scale), core._sf_area_top(picture, scale));
  }
  function RepaintPictures(whole) {
    paint(FIELD, whole);
    paint(DIAGRAM, whole);
  }

  // ---- the window fitted to the view, or in full screen to the screen ----

  // The window's CSS zoom; its pictures' device pixels follow the rule at
  // the scale the screen then shows them at.
  let fit = 1;
  // Device pixels per CSS pixel. WebKit's page zoom (WebKitGTK, Safari)
  // leaves devicePixelRatio at the screen's; there the zoom is the width of
  // the window in screen pixels over that of the view in CSS pixels.
  function screenRatio() {
    const ratio = window.devicePixelRatio || 1;
    if (!navigator.vendor.startsWith('Apple') || !window.visualViewport) return ratio;
    return ratio * (window.outerWidth / (visualViewport.width * visualViewport.scale));
  }
  function deviceScale() {
    return screenRatio() * fit;
  }
  // As wide as the view, and no taller than leaves the row under it in
  // view: a wide screen shows the whole window too.
  function fitWindow() {
    // Not clientWidth: in whole CSS pixels, which a zoom can round past the view.
    const width = document.documentElement.getBoundingClientRect().width;
    const rowSpace = touchRow.row.getBoundingClientRect().bottom - form.getBoundingClientRect().bottom;
    fit = Math.min(width / L.width, (window.innerHeight - rowSpace) / L.height);
    controlsLayer.style.zoom = fit;
    document.documentElement.style.setProperty('--fit', fit);
    form.style.width = L.width * fit + 'px';
    form.style.height = L.height * fit + 'px';
    // Centred, on a whole device pixel, where the rule counts from.
    const ratio = screenRatio();
    document.body.style.paddingLeft = Math.floor(((width - L.width * fit) / 2) * ratio) / ratio + 'px';
    if (fit >= SPACED_FIT) enlarged.close();
    RepaintPictures(false);
  }
  window.addEventListener('resize', fitWindow);
  // A scroll bar that comes or goes changes the width too.
  new ResizeObserver(fitWindow).observe(document.documentElement);

  // ---- news for screen readers, whatever has the focus ----

  const news = document.createElement('span');
  news.className = 'hidden-text';
  news.setAttribute('aria-live', 'polite');
  form.append(news);
  // The same news twice is a change too: a blank that is not read tells it.
  function announce(text) {
    if (text) news.textContent = text === news.textContent ? text + '\u00a0' : text;
  }

  // ---- the handlers ----

  // The controls are reported as they change; the handlers are the core's.
  function FormCreate() {
    core._sf_form_create();
    RepaintPictures(true);
  }

  function StartButtonClick() {
    core._sf_start_button_click();
    RepaintPictures(false);
    describePictures();
  }

  function FlugTimerTimer() {
    core._sf_flug_timer_timer();
    RepaintPictures(false);
  }

  function DiagrammRadioGroupClick() {
    core._sf_diagramm_radio_group_click(DiagrammRadioGroup.ItemIndex());
    describePictures();
  }

  // Taking the focus on a click makes a spin edit being typed in give up the
  // focus, and so pull its number into range, before the run reads it.
  StartButton.addEventListener('mousedown', () => StartButton.focus());
  StartButton.addEventListener('click', () => {
    StartButtonClick();
    announce(core.UTF8ToString(core._sf_new_run_announcement()));
  });
  for (const radio of DiagrammRadioGroup.radios) radio.addEventListener('change', DiagrammRadioGroupClick);

  // The timer at the interval the core gives, 0 for stopped. Another
  // interval starts it anew: the next tick comes one whole interval later.
  const FlugTimer = {
    id: null,
    interval: 0,
    get running() {
      return this.id !== null;
    },
    set(interval) {
      if (interval === this.interval) return;
      if (this.id !== null) clearInterval(this.id);
      this.interval = interval;
      this.id = interval > 0 ? setInterval(FlugTimerTimer, interval) : null;
    },
  };

  // ---- the pace: pause, single step, slow motion, as the core rules them ----

  function Apply(command, repeated = false) {
    if (core._sf_pace_apply(command, repeated ? 1 : 0)) RepaintPictures(false);
    ShowPace();
    announce(core.UTF8ToString(core._sf_pace_announcement(command, repeated ? 1 : 0)));
  }

  // The timer, the title and the menu's entries in line with the pace.
  function ShowPace() {
    FlugTimer.set(core._sf_timer_interval());
    document.title = core.UTF8ToString(core._sf_pace_title());
    const pauseText = core.UTF8ToString(core._sf_pace_pause_entry());
    const slowMotion = core._sf_pace_slow_motion() !== 0;
    menu.showPace(pauseText, slowMotion);
    touchRow.showPace(pauseText, slowMotion);
    describePictures();
  }

  // With Alt wherever the focus is.
  document.addEventListener('keydown', (event) => {
    const command = L.paceKeys.find((k) => k.code === event.code)?.command;
    if (command === undefined || !event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    event.preventDefault();
    Apply(command, event.repeat);
  });

  // ---- the pictures' context menu ----

  const status = document.createElement('span');
  status.className = 'status';
  status.setAttribute('role', 'status');
  function tell(text) {
    status.textContent = text;
  }

  function download(blob, fileName) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // The form of the CSV follows the page's language, as the window's does:
  // German's decimal comma gives semicolons and commas.
  core._sf_offer_csv_form(L.decimalMark.codePointAt(0));
  function csvBlob() {
    const pieces = [];
    core.takeCsvPiece = (piece) => pieces.push(piece);
    core._sf_csv();
    core.takeCsvPiece = null;
    return new Blob(pieces, { type: 'text/csv' });
  }

  // The pixels the core has just put into its sf_area_* buffer, as a canvas.
  function areaCanvas(count) {
    const canvas = document.createElement('canvas');
    canvas.width = core._sf_area_width();
    canvas.height = core._sf_area_height();
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, core._sf_area_pixels(), count * 4);
    if (count > 0) canvas.getContext('2d').putImageData(new ImageData(pixels, canvas.width, canvas.height), 0, 0);
    return canvas;
  }

  // Encoded at once, within the click: a download or a clipboard write
  // that comes later is no longer the user's and may be refused.
  function pngBlob(shot) {
    const url = shot.toDataURL('image/png');
    const text = atob(url.slice(url.indexOf(',') + 1));
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return new Blob([bytes], { type: 'image/png' });
  }

  // "Bild speichern…": a button for each of the core's choices (the sizes
  // and, for the diagram, the annotated picture), each saving the picture
  // the core kept when the menu opened, which it keeps until the dialog
  // closes.
  const pictureChoices = (() => {
    const dialog = document.createElement('dialog');
    dialog.className = 'choices';
    dialog.setAttribute('aria-label', L.menu.savePicture);
    document.body.append(dialog);
    dialog.addEventListener('close', () => core._sf_menu_close());
    function button(text, action) {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = text;
      b.addEventListener('click', () => {
        dialog.close();
        action();
      });
      dialog.append(b);
    }
    function open(picture) {
      const fileName = L.menu.pictureFiles[picture === FIELD ? 'SpielfeldImage' : 'DiagrammImage'];
      dialog.replaceChildren();
      const count = core._sf_picture_choice_count(picture);
      for (let i = 0; i < count; ++i) {
        button(core.UTF8ToString(core._sf_picture_choice(picture, i)),
          () => download(pngBlob(areaCanvas(core._sf_saved_picture(picture, i))), fileName));
      }
      button(L.texts.cancel, () => {});
      dialog.showModal();
    }
    return { open };
  })();

  const menu = (() => {
    const element = popup('menu', 'menu');
    let picture = FIELD;
    let returnFocus = null;

    // The picture the core kept when the menu opened, as a canvas.
    const shown = () => areaCanvas(core._sf_menu_picture(picture));

    // An entry that goes on to a dialog keeps the picture for it.
    function item(text, action, role = 'menuitem', keepsPicture = false) {
      const button = document.createElement('button');
      button.type = 'button';
      button.setAttribute('role', role);
      button.tabIndex = -1;
      button.textContent = text;
      button.addEventListener('click', () => {
        const shot = shown();
        close(keepsPicture);
        action(shot);
      });
      element.append(button);
      return button;
    }
    const pauseItem = item('', () => Apply(L.paceCommands.pauseOrResume));
    const stepItem = item(L.menu.singleStep, () => Apply(L.paceCommands.singleStep));
    const slowItem = item(L.menu.slowMotion, () => Apply(L.paceCommands.slowMotion), 'menuitemcheckbox');
    const separator = document.createElement('div');
    separator.className = 'separator';
    separator.setAttribute('role', 'separator');
    element.append(separator);
    // The page's own address without its query, wherever it was opened.
    function copyLink() {
      tell('');
      const page = location.href.split(/[?#]/)[0];
      const address = core.UTF8ToString(core.ccall('sf_menu_link', 'number', ['string'], [page]));
      if (!navigator.clipboard) {
        tell(L.texts.clipboardRefused);
        return;
      }
      navigator.clipboard.writeText(address).catch(() => tell(L.texts.clipboardRefused));
    }
    const items = [
      pauseItem, stepItem, slowItem,
      item(L.menu.copyPicture, (shot) => {
        tell('');
        if (!navigator.clipboard || typeof ClipboardItem === 'undefined') {
          tell(L.texts.clipboardUnavailable);
          return;
        }
        navigator.clipboard.write([new ClipboardItem({ 'image/png': pngBlob(shot) })]).catch(() =>
          tell(L.texts.clipboardRefused));
      }),
      item(L.menu.savePicture, () => pictureChoices.open(picture), 'menuitem', true),
      item(L.menu.saveMeasurements, () => download(csvBlob(), L.menu.measurementsFile)),
      item(L.menu.copyLink, copyLink),
    ];
    const linkItem = items.at(-1);

    function close(keepPicture = false) {
      if (element.hidden) return;
      element.hidden = true;
      if (!keepPicture) core._sf_menu_close();
      if (returnFocus) returnFocus.focus();
    }
    function open(which, x, y) {
      picture = which;
      core._sf_menu_open(which);
      linkItem.disabled = core._sf_menu_has_link() === 0;
      returnFocus = views[which].canvas;
      element.hidden = false;
      element.style.left = Math.min(x, window.innerWidth - element.offsetWidth) + 'px';
      element.style.top = Math.min(y, window.innerHeight - element.offsetHeight) + 'px';
      items[0].focus();
    }
    element.addEventListener('keydown', (event) => {
      const at = items.indexOf(document.activeElement);
      if (event.key === 'Escape' || event.key === 'Tab') {
        event.preventDefault();
        close();
      } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        event.preventDefault();
        const next = (at + (event.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length;
        items[next].focus();
      }
    });
    document.addEventListener('mousedown', (event) => {
      if (!element.contains(event.target)) close();
    }, true);
    window.addEventListener('blur', () => close());
    function showPace(pauseText, slow) {
      pauseItem.textContent = pauseText;
      slowItem.setAttribute('aria-checked', String(slow));
    }
    const isOpenOn = (which) => !element.hidden && picture === which;
    return { open, showPace, isOpenOn };
  })();

  // ---- the row of controls for a finger, under the window ----

  // The same commands as the keys and the menu, their state shown alike.
  // "Bild speichern…" saves the picture last focused or touched.
  let lastPicture = FIELD;
  const touchRow = (() => {
    const row = document.createElement('div');
    row.className = 'touch-row';
    row.setAttribute('role', 'group');
    row.setAttribute('aria-label', L.texts.runControls);
    form.after(row);
    function button(text, action) {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = text;
      b.addEventListener('click', action);
      row.append(b);
      return b;
    }
    const pause = button('', () => Apply(L.paceCommands.pauseOrResume));
    button(L.menu.singleStep, () => Apply(L.paceCommands.singleStep));
    const slow = button(L.menu.slowMotion, () => Apply(L.paceCommands.slowMotion));
    button(L.menu.savePicture, () => {
      core._sf_menu_open(lastPicture);
      pictureChoices.open(lastPicture);
    });
    button(L.menu.saveMeasurements, () => download(csvBlob(), L.menu.measurementsFile));
    const full = button(L.texts.fullScreen, () => {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen().catch(() => {});
    });
    full.hidden = !document.fullscreenEnabled;
    full.setAttribute('aria-pressed', 'false');
    document.addEventListener('fullscreenchange', () => {
      full.setAttribute('aria-pressed', String(Boolean(document.fullscreenElement)));
      fitWindow();
    });
    function showPace(pauseText, slowMotion) {
      pause.textContent = pauseText;
      slow.setAttribute('aria-pressed', String(slowMotion));
    }
    return { row, showPace };
  })();

  // A dialog's "×", as a finger's target.
  function closeButton(close) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'close';
    button.textContent = '×';
    button.setAttribute('aria-label', L.texts.close);
    button.addEventListener('click', close);
    return button;
  }

  // ---- the window's controls enlarged for a finger, on a small screen ----

  // Below SPACED_FIT a touch on the window's controls acts on none of them:
  // it opens the part it touched (the panel, the selector) in a dialog,
  // zoomed until its smallest target is a finger's, scrolled to where the
  // finger was; a finger pans it. On closing the part goes back in its
  // place. A mouse still acts at once.
  const enlarged = (() => {
    const dialog = document.createElement('dialog');
    dialog.className = 'enlarged';
    const lens = document.createElement('div');
    lens.className = 'lens';
    const stage = document.createElement('div');
    stage.className = 'stage';
    lens.append(stage);
    let home = null; // the part shown, and where it was
    // At once, not with the dialog's close event, which comes later.
    function putBack() {
      if (!home) return;
      controlsLayer.insertBefore(home.part, home.next);
      Object.assign(home.part.style, { left: home.left, top: home.top });
      home = null;
    }
    function close() {
      putBack();
      dialog.close();
    }
    dialog.append(closeButton(close), lens);
    form.append(dialog);
    // Pressed and lifted on the backdrop; a finger's tap just after a
    // slider's drag brings no click.
    let onBackdrop = false;
    dialog.addEventListener('pointerdown', (event) => {
      onBackdrop = event.target === dialog;
    });
    dialog.addEventListener('pointerup', (event) => {
      if (onBackdrop && event.target === dialog) close();
      onBackdrop = false;
    });
    dialog.addEventListener('close', putBack); // by Escape

    function open(part, x, y) {
      const box = viewBox(part);
      home = { part, next: part.nextSibling, left: part.style.left, top: part.style.top };
      dialog.setAttribute('aria-label', part.getAttribute('aria-label') ?? '');
      Object.assign(part.style, { left: '0px', top: '0px' });
      Object.assign(stage.style, { zoom: 1, width: part.style.width, height: part.style.height });
      stage.append(part);
      dialog.showModal();
      // Texts do not grow quite in proportion: measured again once zoomed.
      let zoom = 1;
      for (let i = 0; i < 2; ++i) {
        const sides = [...part.querySelectorAll('button, label, input:not(label input)')].flatMap((target) => {
          const r = viewBox(target);
          return [r.width, r.height];
        });
        zoom *= Math.max(1, L.touchTarget / Math.min(...sides));
        stage.style.zoom = zoom;
      }
      stage.style.setProperty('--fit', zoom);
      dialog.style.top = Math.max(0, Math.min(box.top, window.innerHeight - dialog.offsetHeight)) + 'px';
      lens.scrollLeft = ((x - box.left) / fit) * zoom - lens.clientWidth / 2;
      lens.scrollTop = ((y - box.top) / fit) * zoom - lens.clientHeight / 2;
    }

    let touched = null;
    controlsLayer.addEventListener('touchstart', (event) => {
      touched = null;
      if (fit >= SPACED_FIT || event.touches.length !== 1) return;
      event.preventDefault(); // no click, no focus, no slider moved
      let part = event.target;
      while (part.parentNode !== controlsLayer) part = part.parentNode;
      touched = { part, x: event.touches[0].clientX, y: event.touches[0].clientY };
    }, { passive: false });
    controlsLayer.addEventListener('touchend', (event) => {
      const at = event.changedTouches[0];
      if (touched && Math.hypot(at.clientX - touched.x, at.clientY - touched.y) <= STILL_PIXELS) {
        open(touched.part, touched.x, touched.y);
      }
      touched = null;
    });
    return { close };
  })();

  // ---- start: the seed, the first run, the first frame, the ticks ----

  const seedText = params.get('seed');
  const refusal = core.UTF8ToString(core.ccall('sf_seed', 'number', ['string'], [seedText]));
  document.getElementById('keys').textContent = `${L.paceKeysHint} ${L.texts.pointer}${L.texts.touch}`;
  // "Hilfe": the user guide in the page's language, in a dialog that Escape closes.
  const help = document.createElement('dialog');
  help.className = 'help';
  help.setAttribute('aria-label', L.texts.helpTitle);
  const guide = document.createElement('template');
  guide.innerHTML = new TextDecoder().decode(payload[`help-${L.language}`]);
  help.append(closeButton(() => help.close()), guide.content);
  const helpButton = document.createElement('button');
  helpButton.type = 'button';
  helpButton.className = 'help-button';
  helpButton.id = 'HelpButton';
  helpButton.textContent = L.menu.help;
  helpButton.addEventListener('click', () => help.showModal());
  document.getElementById('keys').before(helpButton);
  document.body.append(help);
  const about = document.getElementById('about');
  about.append(seedText !== null && !refusal ? fill(L.texts.seedAbout, seedText, seedText) : L.texts.seedHint, status);
  tell(lessonLink.refusal || refusal);

  fitWindow();
  if (lessonLink.opened) RepaintPictures(true);
  else FormCreate();
  performance.mark('spielfeld-first-frame');
  ShowPace();
  setInterval(describePictures, 1000);
  // Where a sighted user starts reading.
  focusTargets[L.firstFocus].focus({ preventScroll: true });

  // For scripts that drive the page (the tests, the benchmarks).
  window.spielfeld = { FlugTimer, tickCount: () => core._sf_tick_count() };
})();
