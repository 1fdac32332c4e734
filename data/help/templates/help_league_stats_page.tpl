<h2>League Statistics</h2>
<p>Batting, pitching and fielding statistics of the league's players and clubs, the leaders and the hot and cold players.</p>
<p>Click a column header to sort by it; click it again to turn the order round.</p>
<div><a href="help_index.html">Help index</a></div>
