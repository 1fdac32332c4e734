<h2>Browser</h2>
<p>The browser shows the report pages of the world: box scores, game logs, news and the league, club and player pages. Their titles begin with "VIZ", the name of the world's news service.</p>
<p>Follow a link to write and open its page. The upper bar's Back and Forward walk the pages you saw. Click a column header to sort a table; click it again to sort it the other way. Right-click a player or coach to open his action menu.</p>
<p>"Open in external Browser..." shows the page in your web browser.</p>
<div><a href="help_index.html">Help index</a></div>
