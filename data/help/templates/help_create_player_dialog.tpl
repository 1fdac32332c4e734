<h2>Create player dialog</h2>
<p>Make a new player: name, position, age and ratings.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
