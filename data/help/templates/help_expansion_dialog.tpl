<h2>Expansion dialog</h2>
<p>Add clubs to a league.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
