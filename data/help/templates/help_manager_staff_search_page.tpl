<h2>Staff Search</h2>
<p>Find coaches and scouts for the open positions of your club and keep a shortlist of them.</p>
<div><a href="help_index.html">Help index</a></div>
