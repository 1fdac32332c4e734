<h2>League Statistics: player stats batting projected</h2>
<p>Projected batting totals.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
