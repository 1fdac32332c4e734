<h2>Player filter dialog</h2>
<p>Choose which players a list shows.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
