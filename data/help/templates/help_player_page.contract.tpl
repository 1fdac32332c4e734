<h2>Player Page: contract</h2>
<p>His contract year by year, its options and bonuses, and his service time.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
