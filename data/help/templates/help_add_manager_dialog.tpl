<h2>Add manager dialog</h2>
<p>Add a human manager to the world: his name and the club he takes.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
