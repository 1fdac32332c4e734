<h2>Bb cards dialog</h2>
<p>Make baseball cards.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
