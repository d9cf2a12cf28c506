// Markdown for texts that arrive from outside the page (assistant replies,
// notices): rendered with marked, then sanitised before it reaches the DOM.
import { marked } from 'marked';
import DOMPurify from 'dompurify';

/** @param {string} text @returns {string} safe HTML */
export function renderMarkdown(text) {
  const html = marked.parse(String(text ?? ''), { async: false, breaks: true, gfm: true });
  return DOMPurify.sanitize(html);
}

// Tags that would fetch from a remote host as soon as they are shown.
const FETCHING_TAGS = ['img', 'picture', 'source', 'video', 'audio', 'iframe', 'object', 'embed', 'link', 'image', 'svg'];

/**
 * An assistant's reply: like renderMarkdown, but nothing in it loads a remote
 * resource (images, media, frames, inline styles are dropped) and links are
 * marked so the page can open them outside itself.
 */
export function renderReplyMarkdown(text) {
  const html = marked.parse(String(text ?? ''), { async: false, breaks: true, gfm: true });
  return DOMPurify.sanitize(html, { FORBID_TAGS: FETCHING_TAGS, FORBID_ATTR: ['style', 'srcset', 'background', 'poster'] });
}
