// Sorts a report table by the column of a header cell that is clicked. A header cell takes part when one of
// its classes begins with a sort marker: "hsn" numbers, "hsc" text, "hsd" dates (mm/dd/yyyy), "hsu" text
// without case, "hsf" decimal numbers, "hsp" percentages; "hsx" and "hsi" cells do not sort. A second click
// on the same cell reverses the order. The first row of the table is its header and stays in place.
(function () {
  "use strict";

  function markerOf(cell) {
    var classes = (cell.className || "").split(/\s+/);
    for (var i = 0; i < classes.length; i++) {
      var m = /^hs([ncdufpxi])/.exec(classes[i]);
      if (m) return m[1];
    }
    return "";
  }

  function keyOf(text, marker) {
    text = text.replace(/^\s+|\s+$/g, "");
    if (marker === "n" || marker === "f" || marker === "p") {
      var n = parseFloat(text.replace(/[^0-9.\-]/g, ""));
      return isNaN(n) ? -Infinity : n;
    }
    if (marker === "d") {
      var d = /^(\d{1,2})\/(\d{1,2})\/(\d{4})$/.exec(text);
      return d ? Number(d[3]) * 10000 + Number(d[1]) * 100 + Number(d[2]) : 0;
    }
    return marker === "u" ? text.toLowerCase() : text;
  }

  function sortBy(table, column, marker, cell) {
    var rows = Array.prototype.slice.call(table.rows, 1);
    var descending = cell.getAttribute("data-sorted") === "up";
    rows = rows.map(function (row, index) {
      var c = row.cells[column];
      return { row: row, index: index, key: keyOf(c ? c.textContent : "", marker) };
    });
    rows.sort(function (a, b) {
      if (a.key < b.key) return descending ? 1 : -1;
      if (a.key > b.key) return descending ? -1 : 1;
      return a.index - b.index;
    });
    var body = table.rows[0].parentNode;
    rows.forEach(function (entry) { body.appendChild(entry.row); });
    cell.setAttribute("data-sorted", descending ? "down" : "up");
  }

  function prepare() {
    var tables = document.getElementsByTagName("table");
    for (var t = 0; t < tables.length; t++) {
      var table = tables[t];
      if (!table.rows.length) continue;
      var header = table.rows[0].cells;
      for (var c = 0; c < header.length; c++) {
        var marker = markerOf(header[c]);
        if (!marker || marker === "x" || marker === "i") continue;
        header[c].style.cursor = "pointer";
        header[c].addEventListener("click", (function (tbl, col, mk, cell) {
          return function () { sortBy(tbl, col, mk, cell); };
        })(table, c, marker, header[c]));
      }
    }
  }

  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", prepare);
  else prepare();
})();
