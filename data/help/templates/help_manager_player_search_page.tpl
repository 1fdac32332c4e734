<h2>Player Search</h2>
<p>Find players by position, age, ratings and contract; keep the interesting ones in your shortlist and compare them side by side.</p>
<div><a href="help_index.html">Help index</a></div>
