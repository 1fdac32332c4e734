// Tells how old a report page is: every element of class "page_age" with a "data-written" date
// (yyyy-mm-dd) gets the text "written today", "written yesterday" or "written N days ago".
(function () {
  "use strict";

  function show() {
    var now = new Date();
    var today = Date.UTC(now.getFullYear(), now.getMonth(), now.getDate());
    var marks = document.getElementsByClassName("page_age");
    for (var i = 0; i < marks.length; i++) {
      var m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(marks[i].getAttribute("data-written") || "");
      if (!m) continue;
      var days = Math.round((today - Date.UTC(Number(m[1]), Number(m[2]) - 1, Number(m[3]))) / 86400000);
      marks[i].textContent = days <= 0 ? "written today" : days === 1 ? "written yesterday" : "written " + days + " days ago";
    }
  }

  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", show);
  else show();
})();
