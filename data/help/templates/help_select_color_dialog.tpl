<h2>Select color dialog</h2>
<p>Pick a colour.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
