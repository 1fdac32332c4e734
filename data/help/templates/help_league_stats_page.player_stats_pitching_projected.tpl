<h2>League Statistics: player stats pitching projected</h2>
<p>Projected pitching totals.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
