<h2>Restore dialog</h2>
<p>Bring back a copy of the world kept before.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
