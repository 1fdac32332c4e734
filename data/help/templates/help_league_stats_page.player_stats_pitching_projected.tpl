<h2>League Statistics: player stats pitching projected</h2>
<p>Projected pitching totals.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
